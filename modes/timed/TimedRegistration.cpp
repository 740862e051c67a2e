/*
 * Makes the timed logics known to the registry under their kTypeName, together with the fields a
 * template may set. They all share the five countdown fields from TimeLogicFields, and a logic
 * with settings of its own passes them in as extra entries.
 */
#include "modes/timed/TimedRegistration.h"

#include "modes/timed/SceneDecreaseLogic.h"
#include "modes/timed/SceneTimeEmojiLogic.h"
#include "modes/timed/SceneTimeGreatWallLogic.h"
#include "modes/timed/SceneTimeLogic.h"
#include "modes/timed/SceneTimePuzzleLogic.h"
#include "modes/timed/TimeLogicFields.h"

namespace vh {

void RegisterTimedLogicComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<SceneTimeLogic>(SceneTimeLogic::kTypeName, TimeLogicFields<SceneTimeLogic>());
  registry.Register<SceneDecreaseLogic>(SceneDecreaseLogic::kTypeName, TimeLogicFields<SceneDecreaseLogic>());
  registry.Register<SceneTimeGreatWallLogic>(SceneTimeGreatWallLogic::kTypeName, TimeLogicFields<SceneTimeGreatWallLogic>());
  registry.Register<SceneTimePuzzleLogic>(SceneTimePuzzleLogic::kTypeName, TimeLogicFields<SceneTimePuzzleLogic>());
  // The three emoji settings are appended after the five shared fields, eight in all. A new public
  // setting in TimeEmojiRules has to be listed here as well before a template can set it.
  registry.Register<SceneTimeEmojiLogic>(
      SceneTimeEmojiLogic::kTypeName,
      TimeLogicFields<SceneTimeEmojiLogic>({Field("GroupNum", &SceneTimeEmojiLogic::GroupNum),
                                            Field("MarkScale", &SceneTimeEmojiLogic::MarkScale),
                                            Field("FingerScale", &SceneTimeEmojiLogic::FingerScale)}));
}

}  // namespace vh
