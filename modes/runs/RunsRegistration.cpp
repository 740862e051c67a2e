/*
 * Makes the round banner known to the component registry under its type name, pairing each exposed
 * field name with a member; two of those members are inherited from WindowBase.
 */
#include "modes/runs/RunsRegistration.h"

#include "modes/runs/SurvivalRoundWindow.h"

namespace vh {

void RegisterRunsComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<SurvivalRoundWindow>(
      "SurvivalRoundWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("IsHUD", &WindowBase::IsHUD),
       Field("RoundText", &SurvivalRoundWindow::RoundText), Field("TweenAlpha", &SurvivalRoundWindow::TweenAlpha),
       Field("Background", &SurvivalRoundWindow::Background), Field("ClickToContinue", &SurvivalRoundWindow::ClickToContinue),
       Field("FadeOutTime", &SurvivalRoundWindow::FadeOutTime)});
}

}  // namespace vh
