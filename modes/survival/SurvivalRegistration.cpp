#include "modes/survival/SurvivalRegistration.h"

#include "modes/survival/SceneSurvivalTimeDayNightLogic.h"
#include "modes/survival/SceneSurvivalTimeEmojiLogic.h"
#include "modes/survival/SceneSurvivalTimeGreatWallLogic.h"
#include "modes/survival/SceneSurvivalTimeLogic.h"
#include "modes/survival/SceneSurvivalTimePuzzleLogic.h"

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

void RegisterSurvivalComponents(engine::Registry& registry) {
  using DayNight = SceneSurvivalTimeDayNightLogic;
  using Emoji = SceneSurvivalTimeEmojiLogic;
  registry.Register<SceneSurvivalTimeLogic>(SceneSurvivalTimeLogic::kTypeName, TimeFields<SceneSurvivalTimeLogic>());
  registry.Register<SceneSurvivalTimeGreatWallLogic>(SceneSurvivalTimeGreatWallLogic::kTypeName,
                                                     TimeFields<SceneSurvivalTimeGreatWallLogic>());
  registry.Register<SceneSurvivalTimePuzzleLogic>(SceneSurvivalTimePuzzleLogic::kTypeName, TimeFields<SceneSurvivalTimePuzzleLogic>());
  registry.Register<Emoji>(Emoji::kTypeName, TimeFields<Emoji>({Field("GroupNum", &Emoji::GroupNum), Field("MarkScale", &Emoji::MarkScale),
                                                                Field("FingerScale", &Emoji::FingerScale)}));
  registry.Register<DayNight>(
      DayNight::kTypeName,
      TimeFields<DayNight>({Field("SwitchDayNightDelay", &DayNight::SwitchDayNightDelay), Field("Fade", &DayNight::Fade),
                            Field("InitDayNightState", &DayNight::InitDayNightState),
                            Field("DealyFoundMarkTime", &DayNight::DealyFoundMarkTime), Field("MarkScale", &DayNight::MarkScale),
                            Field("Switchtime", &DayNight::Switchtime)}));
}

}  // namespace vh
