/*
 * Enters the prize wheel in the component registry, both its object references and its tuning
 * numbers. The numbers in the class are thus only defaults, and other values may be in place by
 * the time the window is created. OnCreated and PrepareSpin guard their divisions against step and
 * sector counts of 0 for that reason.
 */
#include "player/spin/SpinRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/spin/LuckySpinWindow.h"

namespace vh {

void RegisterSpinComponents(engine::Registry& registry) {
  using engine::Field;
  using W = LuckySpinWindow;
  registry.Register<LuckySpinWindow>(
      "LuckySpinWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("Target", &W::Target),
       Field("TotalTime", &W::TotalTime), Field("AddSpeedTime", &W::AddSpeedTime), Field("CurveParam", &W::CurveParam),
       Field("LeftBound", &W::LeftBound), Field("RightBound", &W::RightBound), Field("CircleCount", &W::CircleCount),
       Field("SpinNumberOfCpoies", &W::SpinNumberOfCpoies), Field("TimeNumberOfCpoies", &W::TimeNumberOfCpoies),
       Field("SpinButton", &W::SpinButton), Field("CloseButton", &W::CloseButton), Field("TreaureBox", &W::TreaureBox),
       Field("TreaureboxSprite", &W::TreaureboxSprite), Field("TreaureProgress", &W::TreaureProgress),
       Field("TreaureTotalProgress", &W::TreaureTotalProgress), Field("BtnTS", &W::BtnTS), Field("TvImage", &W::TvImage)});
}

}  // namespace vh
