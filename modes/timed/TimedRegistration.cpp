#include "modes/timed/TimedRegistration.h"

#include "modes/timed/SceneDecreaseLogic.h"
#include "modes/timed/SceneTimeEmojiLogic.h"
#include "modes/timed/SceneTimeGreatWallLogic.h"
#include "modes/timed/SceneTimeLogic.h"
#include "modes/timed/SceneTimePuzzleLogic.h"

namespace vh {

namespace {
using engine::Field;

template <class L>
std::vector<engine::FieldOf<L>> TimeFields(std::vector<engine::FieldOf<L>> own = {}) {
  std::vector<engine::FieldOf<L>> fields{Field("isConsiderOrder", &L::isConsiderOrder), Field("ShowTime", &L::ShowTime),
                                         Field("StartTime", &L::StartTime), Field("UrgentTime", &L::UrgentTime),
                                         Field("MissionCompleteDelayTime", &L::MissionCompleteDelayTime)};
  fields.insert(fields.end(), own.begin(), own.end());
  return fields;
}
}  // namespace

void RegisterTimedLogicComponents(engine::Registry& registry) {
  registry.Register<SceneTimeLogic>(SceneTimeLogic::kTypeName, TimeFields<SceneTimeLogic>());
  registry.Register<SceneDecreaseLogic>(SceneDecreaseLogic::kTypeName, TimeFields<SceneDecreaseLogic>());
  registry.Register<SceneTimeGreatWallLogic>(SceneTimeGreatWallLogic::kTypeName, TimeFields<SceneTimeGreatWallLogic>());
  registry.Register<SceneTimePuzzleLogic>(SceneTimePuzzleLogic::kTypeName, TimeFields<SceneTimePuzzleLogic>());
  registry.Register<SceneTimeEmojiLogic>(
      SceneTimeEmojiLogic::kTypeName,
      TimeFields<SceneTimeEmojiLogic>({Field("GroupNum", &SceneTimeEmojiLogic::GroupNum), Field("MarkScale", &SceneTimeEmojiLogic::MarkScale),
                                       Field("FingerScale", &SceneTimeEmojiLogic::FingerScale)}));
}

}  // namespace vh
