/*
 * Registers five survival round logics, each under its own kTypeName. TimeLogicFields,
 * instantiated for the concrete type, supplies the field list; the emoji and day-night variants
 * pass it further fields from their own rules.
 */
#include "modes/survival/SurvivalRegistration.h"

#include "modes/survival/SceneSurvivalTimeDayNightLogic.h"
#include "modes/survival/SceneSurvivalTimeEmojiLogic.h"
#include "modes/survival/SceneSurvivalTimeGreatWallLogic.h"
#include "modes/survival/SceneSurvivalTimeLogic.h"
#include "modes/survival/SceneSurvivalTimePuzzleLogic.h"
#include "modes/timed/TimeLogicFields.h"

namespace vh {

void RegisterSurvivalComponents(engine::Registry& registry) {
  using engine::Field;
  using DayNight = SceneSurvivalTimeDayNightLogic;
  using Emoji = SceneSurvivalTimeEmojiLogic;
  registry.Register<SceneSurvivalTimeLogic>(SceneSurvivalTimeLogic::kTypeName, TimeLogicFields<SceneSurvivalTimeLogic>());
  registry.Register<SceneSurvivalTimeGreatWallLogic>(SceneSurvivalTimeGreatWallLogic::kTypeName,
                                                     TimeLogicFields<SceneSurvivalTimeGreatWallLogic>());
  registry.Register<SceneSurvivalTimePuzzleLogic>(SceneSurvivalTimePuzzleLogic::kTypeName, TimeLogicFields<SceneSurvivalTimePuzzleLogic>());
  // The fields are named through the Emoji alias so that the member pointers belong to the type
  // being registered and not to another use of the same rules.
  registry.Register<Emoji>(Emoji::kTypeName, TimeLogicFields<Emoji>({Field("GroupNum", &Emoji::GroupNum), Field("MarkScale", &Emoji::MarkScale),
                                                                     Field("FingerScale", &Emoji::FingerScale)}));
  // Each string is separate from the member pointer beside it, so renaming a member doesn't change
  // the registered name. DealyFoundMarkTime and Switchtime are spelt just as the members are.
  registry.Register<DayNight>(
      DayNight::kTypeName,
      TimeLogicFields<DayNight>({Field("SwitchDayNightDelay", &DayNight::SwitchDayNightDelay), Field("Fade", &DayNight::Fade),
                                 Field("InitDayNightState", &DayNight::InitDayNightState),
                                 Field("DealyFoundMarkTime", &DayNight::DealyFoundMarkTime), Field("MarkScale", &DayNight::MarkScale),
                                 Field("Switchtime", &DayNight::Switchtime)}));
}

}  // namespace vh
