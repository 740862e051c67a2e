/*
 * Fills the result window from positional parameters, then keeps rewriting the percentage from the
 * master bar's fill while the bar moves. The gold is only displayed here, not booked. The advert
 * button leaves through the caller's action, the exit button through LeaveToSelector.
 */
#include "selection/result/Circle2AwardWindow.h"

#include <cmath>
#include <string>

#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "selection/result/DoubleGoldOffer.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

// Rounds to the nearest whole number, so 0.456 gives "46%" and 0.996 already gives "100%".
std::string WholePercent(float value) { return std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%"; }

bool Circle2AwardWindow::OnCreated(const WindowParams& param) {
  const int* earned = ParamAt<int>(param, 0);
  const int* total = ParamAt<int>(param, 1);
  const int* gold = ParamAt<int>(param, 2);
  if (!earned || !total || !gold) return false;
  mAdFunc = ParamCallbackAt<Action>(param, 3);
  if (AdButton)
    DynamicEventGameObject::Get(AdButton.get())
        ->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &Circle2AwardWindow::Ad_Click));
  if (ExitButton)
    DynamicEventGameObject::Get(ExitButton.get())
        ->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &Circle2AwardWindow::Exit_Click));
  if (MasterPointText) MasterPointText->SetText(std::to_string(*earned));
  if (GoldText) GoldText->SetText("+" + std::to_string(*gold));
  // The bar starts at the total before this scene: 20 earned of 120 runs from 100 to 120.
  if (MasterIcons) MasterIcons->SetMasterPointAni(*total - *earned, *total, MasterAniTime);
  engine::StartCoroutine(this, WritePercent());
  return true;
}

engine::Task Circle2AwardWindow::WritePercent() {
  // Has no end condition, so the text is still refreshed after the bar has filled.
  while (true) {
    if (PercentText && MasterIcons) PercentText->SetText(WholePercent(MasterIcons->Percent()));
    co_await engine::WaitForSeconds{kPercentInterval};
  }
}

void Circle2AwardWindow::Ad_Click(engine::PointerEventData&) {
  // Moved out first, so the member no longer holds the action while it runs.
  Action advert = std::move(mAdFunc);
  mAdFunc = {};
  advert();
  engine::Destroy(gameObject());
}

void Circle2AwardWindow::Exit_Click(engine::PointerEventData&) { LeaveToSelector(this); }

}  // namespace vh
