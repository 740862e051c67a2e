/*
 * Enters the sign-in window and its day marker in the component registry under text names. The
 * window's references are listed as name and member pointer pairs, so a new member needs its own
 * entry here to be reachable through the registry.
 */
#include "player/sign/SignRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/sign/PerDaySignWindow.h"
#include "player/sign/SignGroupItem.h"

namespace vh {

void RegisterSignComponents(engine::Registry& registry) {
  using engine::Field;
  // IsFullScreenWindow is inherited, hence the pointer taken from WindowBase.
  registry.Register<PerDaySignWindow>(
      "PerDaySignWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("BtnClose", &PerDaySignWindow::BtnClose),
       Field("RootTweenAlpha", &PerDaySignWindow::RootTweenAlpha), Field("RootTweenScale", &PerDaySignWindow::RootTweenScale),
       Field("AwardList", &PerDaySignWindow::AwardList), Field("ButtonParent", &PerDaySignWindow::ButtonParent),
       Field("TomorrowText", &PerDaySignWindow::TomorrowText), Field("TvImage", &PerDaySignWindow::TvImage),
       Field("PlainButton", &PerDaySignWindow::PlainButton), Field("DoubleButton", &PerDaySignWindow::DoubleButton)});
  // The marker has no fields to list.
  registry.Register<SignGroupItem>("SignGroupItem", {});
}

}  // namespace vh
