/*
 * Registers the mode entry windows and the adventure choice window with the fields that can be
 * filled by name. The entry windows share one field list, built by ModeFields, in which only the
 * names of the two best texts vary. The endless window adds two fields of its own to that list,
 * and the choice window has a separate list.
 */
#include "selection/modeentry/ModeEntryRegistration.h"

#include "platform/reflect/Registry.h"
#include "selection/modeentry/AdventureReadyWindow.h"
#include "selection/modeentry/AdventureSceneWindow.h"
#include "selection/modeentry/EndlessSceneWindow.h"
#include "selection/modeentry/GarbageSceneWindow.h"
#include "selection/modeentry/PassThroughSceneWindow.h"
#include "selection/modeentry/SurvivalSceneWindow.h"
#include "selection/modeentry/VolumeSceneWindow.h"
#include "selection/widgets/WindowFields.h"

namespace vh {

namespace {

using engine::Field;
using engine::FieldOf;

// The frame's fields, with the names the class gives its two best texts.
template <class W>
std::vector<FieldOf<W>> ModeFields(const char* weekName, const char* histName) {
  // The members come from EntryWindow and ModeEntryWindow, so a field added here reaches all the
  // entry windows at once. The week name comes before the all-time name; both are plain strings,
  // so the compiler does not notice a swap.
  return WindowFields<W>({Field("BackgroundTA", &EntryWindow::BackgroundTA), Field("Background", &EntryWindow::Background),
          Field("DisableInputTime", &EntryWindow::DisableInputTime), Field("OpenButton", &ModeEntryWindow::OpenButton),
          Field("DescriptionText", &ModeEntryWindow::DescriptionText), Field("StaminaText", &ModeEntryWindow::StaminaText),
          Field(weekName, &ModeEntryWindow::RankWeekLvlText), Field(histName, &ModeEntryWindow::RankHistLvlText),
          Field("RankRefreshTime", &ModeEntryWindow::RankRefreshTime),
          Field("ButtonStartText", &ModeEntryWindow::ButtonStartText),
          Field("ButtonRequireText", &ModeEntryWindow::ButtonRequireText),
          Field("RequireLevel", &ModeEntryWindow::RequireLevel)});
}

}  // namespace

void RegisterModeEntryComponents(engine::Registry& registry) {
  // Here the name "SurvRankWeekLvlText" fills the shared member RankWeekLvlText. The class code
  // uses the member, so the different name matters only to this table.
  registry.Register<SurvivalSceneWindow>(SurvivalSceneWindow::kWindowName,
                                         ModeFields<SurvivalSceneWindow>("SurvRankWeekLvlText", "SurvRankHistLvlText"));
  registry.Register<PassThroughSceneWindow>(PassThroughSceneWindow::kWindowName,
                                            ModeFields<PassThroughSceneWindow>("RankWeekLvlText", "RankHistLvlText"));
  // Has its own pair of names too, while the pass-through, adventure, endless and garbage windows
  // use the member names unchanged.
  registry.Register<VolumeSceneWindow>(VolumeSceneWindow::kWindowName,
                                       ModeFields<VolumeSceneWindow>("VolumeRankWeekLvlText", "VolumeRankHistLvlText"));
  registry.Register<AdventureSceneWindow>(AdventureSceneWindow::kWindowName,
                                          ModeFields<AdventureSceneWindow>("RankWeekLvlText", "RankHistLvlText"));
  // Kept in a variable because two fields are added before registering. SrvMsgName is the text
  // that RefreshTimeMember returns, so it must be filled for the window to name the right refresh
  // time.
  std::vector<FieldOf<EndlessSceneWindow>> endless = ModeFields<EndlessSceneWindow>("RankWeekLvlText", "RankHistLvlText");
  endless.push_back(Field("TitleText", &EndlessSceneWindow::TitleText));
  endless.push_back(Field("SrvMsgName", &EndlessSceneWindow::SrvMsgName));
  // The list is moved into the call, so fields have to be added above this line.
  registry.Register<EndlessSceneWindow>(EndlessSceneWindow::kWindowName, std::move(endless));
  registry.Register<GarbageSceneWindow>(GarbageSceneWindow::kWindowName,
                                        ModeFields<GarbageSceneWindow>("RankWeekLvlText", "RankHistLvlText"));
  using R = AdventureReadyWindow;
  // Does not use ModeFields: this window derives from WindowBase and has none of the entry
  // windows' members. The image, text and animator lists are matched by index, so slot 1 of each
  // must belong to the same icon. DelayTime keeps its 0.5 from the header if nothing sets it.
  registry.Register<R>(R::kWindowName,
                       WindowFields<R>({Field("SceneImageList", &R::SceneImageList), Field("SceneTextList", &R::SceneTextList),
                                        Field("SceneAniList", &R::SceneAniList), Field("PropImageList", &R::PropImageList),
                                        Field("PropTextList", &R::PropTextList), Field("PropAniList", &R::PropAniList),
                                        Field("PropList", &R::PropList), Field("DelayTime", &R::DelayTime)}));
}

}  // namespace vh
