/*
 * Tells the registry which award components exist, under which names, and which of their members
 * are exposed as fields. Each Field pairs a text name with a member pointer, so renaming a member
 * in C++ does not change the registered name. The window types pass their lists through
 * WindowFields, while the plain component AwardItem gives its list directly.
 */
#include "selection/award/AwardRegistration.h"

#include "platform/reflect/Registry.h"
#include "selection/widgets/WindowFields.h"
#include "selection/award/AwardItem.h"
#include "selection/award/AwardManager.h"
#include "selection/award/AwardWindow.h"
#include "selection/award/CommonAwardWindow.h"
#include "selection/award/GoldAwardWindow.h"

namespace vh {

void RegisterAwardComponents(engine::Registry& registry) {
  using engine::Field;
  // The manager exposes no fields; its table is fetched in Initial.
  registry.Register<AwardManager>("AwardManager", {});
  // Uses the same constant that AwardManager passes to CreateWindow, so the registered and the
  // requested name stay equal.
  registry.Register<CommonAwardWindow>(
      CommonAwardWindow::kWindowName,
      WindowFields<CommonAwardWindow>({Field("MedalText", &CommonAwardWindow::MedalText), Field("Background", &CommonAwardWindow::Background),
       Field("MedalClip", &CommonAwardWindow::MedalClip), Field("Icon", &CommonAwardWindow::Icon),
       Field("mShowDuation", &CommonAwardWindow::mShowDuation)}));
  registry.Register<GoldAwardWindow>(
      GoldAwardWindow::kWindowName,
      WindowFields<GoldAwardWindow>({Field("TitleText", &GoldAwardWindow::TitleText), Field("GoldText", &GoldAwardWindow::GoldText),
       Field("Background", &GoldAwardWindow::Background), Field("GoldClip", &GoldAwardWindow::GoldClip)}));
  registry.Register<AwardItem>("AwardItem", {Field("Count", &AwardItem::Count), Field("ItemState", &AwardItem::ItemState),
                                             Field("Gold", &AwardItem::Gold)});
  // This class declares no kWindowName, so its name is spelled out here.
  registry.Register<AwardWindow>(
      "AwardWindow",
      WindowFields<AwardWindow>({Field("ADButton", &AwardWindow::ADButton), Field("ExitButton", &AwardWindow::ExitButton),
       Field("StarCount", &AwardWindow::StarCount), Field("GoldCount", &AwardWindow::GoldCount),
       Field("HorizontalLayout", &AwardWindow::HorizontalLayout), Field("Background", &AwardWindow::Background)}));
}

}  // namespace vh
