/*
 * Hands the registry each component type with the list of its fields, every field as a string and
 * a member pointer. The two timed logics share one list and the two treaters another, while the
 * untimed logic has its own shorter one. Since the registry gets the strings apart from the
 * members, a member can be renamed while its string stays.
 */
#include "modes/daynight/DayNightRegistration.h"

#include "modes/daynight/SceneAutoDayNightDiffTreater.h"
#include "modes/daynight/SceneAutoTimeDayNightLogic.h"
#include "modes/daynight/SceneDayNightDiffTreater.h"
#include "modes/daynight/SceneDayNightLogic.h"
#include "modes/daynight/SceneTimeDayNightLogic.h"

namespace vh {

namespace {
using engine::Field;

// Built for the concrete class, as the entries are typed by it; L must have all these members or
// the code does not compile. Switchtime is listed for the touch logic too, though only the
// automatic one starts the clock that reads it.
template <class L>
std::vector<engine::FieldOf<L>> TimedDayNightFields() {
  return {Field("isConsiderOrder", &L::isConsiderOrder), Field("ShowTime", &L::ShowTime), Field("StartTime", &L::StartTime),
          Field("UrgentTime", &L::UrgentTime), Field("MissionCompleteDelayTime", &L::MissionCompleteDelayTime),
          Field("SwitchDayNightDelay", &L::SwitchDayNightDelay), Field("Fade", &L::Fade),
          Field("InitDayNightState", &L::InitDayNightState), Field("DealyFoundMarkTime", &L::DealyFoundMarkTime),
          Field("MarkScale", &L::MarkScale), Field("Switchtime", &L::Switchtime)};
}

template <class T>
std::vector<engine::FieldOf<T>> TreaterFields() {
  return {Field("PreName", &T::PreName), Field("Reverse", &T::Reverse)};
}
}  // namespace

void RegisterDayNightComponents(engine::Registry& registry) {
  registry.Register<SceneDayNightLogic>(
      SceneDayNightLogic::kTypeName,
      {Field("isConsiderOrder", &SceneDayNightLogic::isConsiderOrder), Field("SwitchDayNightDelay", &SceneDayNightLogic::SwitchDayNightDelay),
       Field("Fade", &SceneDayNightLogic::Fade), Field("InitDayNightState", &SceneDayNightLogic::InitDayNightState)});
  registry.Register<SceneTimeDayNightLogic>(SceneTimeDayNightLogic::kTypeName, TimedDayNightFields<SceneTimeDayNightLogic>());
  registry.Register<SceneAutoTimeDayNightLogic>(SceneAutoTimeDayNightLogic::kTypeName, TimedDayNightFields<SceneAutoTimeDayNightLogic>());
  registry.Register<SceneDayNightDiffTreater>(SceneDayNightDiffTreater::kTypeName, TreaterFields<SceneDayNightDiffTreater>());
  registry.Register<SceneAutoDayNightDiffTreater>(SceneAutoDayNightDiffTreater::kTypeName, TreaterFields<SceneAutoDayNightDiffTreater>());
}

}  // namespace vh
