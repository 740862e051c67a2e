/*
 * Registers the logic with its single field and the HUD window with the tweens and nodes it needs
 * from its template.
 */
#include "modes/difference/DifferenceRegistration.h"

#include "modes/difference/SceneDifferenceLogic.h"
#include "modes/difference/SceneDifferenceWindow.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {

void RegisterDifferenceComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<SceneDifferenceLogic>(SceneDifferenceLogic::kTypeName,
                                          {Field("isConsiderOrder", &SceneDifferenceLogic::isConsiderOrder)});
  // The window goes through the window helper under its window name, while the logic is registered
  // directly under its type name. The helper still takes the field list in the same form.
  RegisterWindow<SceneDifferenceWindow>(
      registry, SceneDifferenceWindow::kWindowName,
      {Field("BGTweenPos", &SceneDifferenceWindow::BGTweenPos), Field("TVIconTweenPos", &SceneDifferenceWindow::TVIconTweenPos),
       Field("HintTweenPos", &SceneDifferenceWindow::HintTweenPos), Field("FinishProgress", &SceneDifferenceWindow::FinishProgress),
       Field("ProgressText", &SceneDifferenceWindow::ProgressText), Field("BubbleNode", &SceneDifferenceWindow::BubbleNode)});
}

}  // namespace vh
