/*
 * Makes the two newbie tips, the tip overlay and the combo window known to the component registry,
 * each under a name string and with its settable fields bound by member pointer.
 */
#include "scene/tips/TipsRegistration.h"

#include "platform/reflect/Registry.h"
#include "scene/tips/NewbieWindow.h"
#include "scene/tips/SceneComboWindow.h"
#include "scene/tips/SceneNewbieTip.h"

namespace vh {

void RegisterSceneTipsComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<SceneNewbieTip>("SceneNewbieTip", {Field("NewbieDelay", &SceneNewbieTip::NewbieDelay),
                                                       Field("mSceneRoot", &SceneNewbieTip::mSceneRoot)});
  // Both fields are inherited from SceneNewbieTip, yet they are listed again because each
  // registration here spells out its own full field list. A field added to the base tip therefore
  // has to be added in both places.
  registry.Register<SceneNewbieTipStation>("SceneNewbieTipStation", {Field("NewbieDelay", &SceneNewbieTipStation::NewbieDelay),
                                                                     Field("mSceneRoot", &SceneNewbieTipStation::mSceneRoot)});
  // IsFullScreenWindow and IsHUD are reached through WindowBase and written out by hand for both
  // windows here, next to the fields of the window itself.
  registry.Register<NewbieWindow>(
      "NewbieWindow", {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("IsHUD", &WindowBase::IsHUD),
                       Field("TipText", &NewbieWindow::TipText), Field("Background", &NewbieWindow::Background),
                       Field("BackgroundAlpha", &NewbieWindow::BackgroundAlpha),
                       Field("BackgroundClick", &NewbieWindow::BackgroundClick)});
  registry.Register<SceneComboWindow>(
      "SceneComboWindow", {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("IsHUD", &WindowBase::IsHUD),
                           Field("Ts", &SceneComboWindow::Ts), Field("Tp", &SceneComboWindow::Tp), Field("Cg", &SceneComboWindow::Cg),
                           Field("ComboCount", &SceneComboWindow::ComboCount), Field("TimeSlider", &SceneComboWindow::TimeSlider),
                           Field("Speed", &SceneComboWindow::Speed)});
}

}  // namespace vh
