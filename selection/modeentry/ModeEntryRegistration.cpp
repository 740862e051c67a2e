#include "selection/modeentry/ModeEntryRegistration.h"

#include "platform/reflect/Registry.h"
#include "selection/modeentry/PassThroughSceneWindow.h"
#include "selection/modeentry/SurvivalSceneWindow.h"

namespace vh {

namespace {

using engine::Field;
using engine::FieldOf;

// The frame's fields, with the names the class gives its two best texts.
template <class W>
std::vector<FieldOf<W>> ModeFields(const char* weekName, const char* histName) {
  return {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("IsHUD", &WindowBase::IsHUD),
          Field("BackgroundTA", &EntryWindow::BackgroundTA), Field("Background", &EntryWindow::Background),
          Field("DisableInputTime", &EntryWindow::DisableInputTime), Field("OpenButton", &ModeEntryWindow::OpenButton),
          Field("DescriptionText", &ModeEntryWindow::DescriptionText), Field("StaminaText", &ModeEntryWindow::StaminaText),
          Field(weekName, &ModeEntryWindow::RankWeekLvlText), Field(histName, &ModeEntryWindow::RankHistLvlText),
          Field("RankRefreshTime", &ModeEntryWindow::RankRefreshTime),
          Field("ButtonStartText", &ModeEntryWindow::ButtonStartText),
          Field("ButtonRequireText", &ModeEntryWindow::ButtonRequireText),
          Field("RequireLevel", &ModeEntryWindow::RequireLevel)};
}

}  // namespace

void RegisterModeEntryComponents(engine::Registry& registry) {
  registry.Register<SurvivalSceneWindow>(SurvivalSceneWindow::kWindowName,
                                         ModeFields<SurvivalSceneWindow>("SurvRankWeekLvlText", "SurvRankHistLvlText"));
  registry.Register<PassThroughSceneWindow>(PassThroughSceneWindow::kWindowName,
                                            ModeFields<PassThroughSceneWindow>("RankWeekLvlText", "RankHistLvlText"));
}

}  // namespace vh
