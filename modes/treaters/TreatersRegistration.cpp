/*
 * Ties the treaters and the emoji mark to the string names under which the registry knows them,
 * and their fields to member pointers. The strings are separate from the C++ names: renaming a
 * member leaves its registered name as it was, while changing a string changes what the registry
 * knows.
 */
#include "modes/treaters/TreatersRegistration.h"

#include "modes/treaters/EmojiActorMark.h"
#include "modes/treaters/SceneActorTreater.h"
#include "modes/treaters/SceneTimeEmojiTreater.h"
#include "modes/treaters/SceneTimeSameTreater.h"

namespace vh {

void RegisterTreaterComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<EmojiActorMark>("EmojiActorMark", {Field("isGood", &EmojiActorMark::isGood)});
  registry.Register<SceneActorTreater>(SceneActorTreater::kTypeName,
                                       {Field("HideOther", &SceneActorTreater::HideOther),
                                        Field("CustomIcon", &SceneActorTreater::CustomIcon),
                                        Field("ShowUntreatedActor", &SceneActorTreater::ShowUntreatedActor)});
  // Both name prefixes and the distance are plain public members, as a field entry needs a member
  // pointer reachable from here.
  registry.Register<SceneTimeEmojiTreater>(SceneTimeEmojiTreater::kTypeName,
                                           {Field("PreGoodName", &SceneTimeEmojiTreater::PreGoodName),
                                            Field("PreBadName", &SceneTimeEmojiTreater::PreBadName),
                                            Field("DistanceSide", &SceneTimeEmojiTreater::DistanceSide)});
  // Lists just the field this class declares itself; those of its base SceneActorTreater are
  // listed in the base's own entry above.
  registry.Register<SceneTimeSameTreater>(SceneTimeSameTreater::kTypeName,
                                          {Field("PreName", &SceneTimeSameTreater::PreName)});
}

}  // namespace vh
