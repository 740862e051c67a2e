/*
 * Enters the puzzle treaters and the two play logics in the registry, each under its class's
 * kTypeName and with the fields that can be set by name. The strings are separate from the C++
 * members they point to: renaming a member leaves its key as it was, while changing a key cuts off
 * data that uses the old one.
 */
#include "modes/puzzles/PuzzlesRegistration.h"

#include "modes/puzzles/SceneGreatWallTreater.h"
#include "modes/puzzles/SceneNewPlayLogic.h"
#include "modes/puzzles/ScenePuzzleTreater.h"
#include "modes/puzzles/SceneRandActorTreater.h"
#include "modes/puzzles/SceneRandomActorTreater.h"
#include "modes/puzzles/SceneRewardLogic.h"

namespace vh {

void RegisterPuzzlesComponents(engine::Registry& registry) {
  using engine::Field;
  // The keys repeat the member names letter for letter, so respell one only together with the data
  // that names it.
  registry.Register<ScenePuzzleTreater>(ScenePuzzleTreater::kTypeName,
                                        {Field("LowDuation", &ScenePuzzleTreater::LowDuation),
                                         Field("HighDuation", &ScenePuzzleTreater::HighDuation),
                                         Field("TimeRandom", &ScenePuzzleTreater::TimeRandom),
                                         Field("rotation", &ScenePuzzleTreater::rotation)});
  registry.Register<SceneRandActorTreater>(SceneRandActorTreater::kTypeName,
                                           {Field("RemoveSameActor", &SceneRandActorTreater::RemoveSameActor),
                                            Field("RandStyle", &SceneRandActorTreater::RandStyle)});
  // Has no fields to set, and is a type of its own beside the similarly named
  // SceneRandActorTreater above.
  registry.Register<SceneRandomActorTreater>(SceneRandomActorTreater::kTypeName);
  registry.Register<SceneGreatWallTreater>(SceneGreatWallTreater::kTypeName,
                                           {Field("ActorIconOffset", &SceneGreatWallTreater::ActorIconOffset)});
  registry.Register<SceneNewPlayLogic>(SceneNewPlayLogic::kTypeName,
                                       {Field("isConsiderOrder", &SceneNewPlayLogic::isConsiderOrder),
                                        Field("ShowHintFindoutButton", &SceneNewPlayLogic::ShowHintFindoutButton),
                                        Field("FirstToSave", &SceneNewPlayLogic::FirstToSave)});
  // FirstToSave is not listed here, so of these two logics only SceneNewPlayLogic takes it by
  // name.
  registry.Register<SceneRewardLogic>(SceneRewardLogic::kTypeName,
                                      {Field("isConsiderOrder", &SceneRewardLogic::isConsiderOrder),
                                       Field("ShowHintFindoutButton", &SceneRewardLogic::ShowHintFindoutButton)});
}

}  // namespace vh
