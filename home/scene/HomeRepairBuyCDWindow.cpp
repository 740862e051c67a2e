/*
 * Sells the rest of a running repair for diamonds and passes yes or no to the caller's answer.
 * OnCreated fixes the price from the seconds left at opening, and OnOk or OnCancel closes the
 * offer. The follow target has two uses: it gives the panel its position, and OnOk looks on it for
 * the countdown, to learn whether the repair is still running.
 */
#include "home/scene/HomeRepairBuyCDWindow.h"

#include <cmath>

#include "core/config/GameSetting.h"
#include "home/floating/HomeFollowWindow.h"
#include "home/scene/HomeItemInfo.h"
#include "home/scene/HomeItemText.h"
#include "home/scene/HomeMarkTimerWindow.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/MsgBox.h"

namespace vh {

int HomeRepairBuyCDWindow::Price(int remainingSeconds, float diamondsPerSecond) {
  // Adding a half before the cut rounds to the nearest whole number: 90 seconds at 0.25 give 23.0
  // and cost 23. One second gives 0.75, which cuts to 0 and is raised to 1.
  const float raw = static_cast<float>(remainingSeconds) * diamondsPerSecond + 0.5f;
  const int price = static_cast<int>(std::trunc(raw));
  return price < 1 ? 1 : price;
}

HomeRepairBuyCDWindow* HomeRepairBuyCDWindow::Show(HomeMark* mark, int remainingSeconds, engine::GameObject* followTarget,
                                                   ActionBool answer) {
  engine::GameObject* object = OpenOnActiveStack(
      kWindowName, {engine::Ref<HomeMark>(mark), remainingSeconds, engine::Ref<engine::GameObject>(followTarget), std::move(answer)});
  return object ? object->GetComponent<HomeRepairBuyCDWindow>() : nullptr;
}

bool HomeRepairBuyCDWindow::OnCreated(const WindowParams& param) {
  const auto* mark = ParamAt<engine::Ref<HomeMark>>(param, 0);
  const int* remaining = ParamAt<int>(param, 1);
  const auto* target = ParamAt<engine::Ref<engine::GameObject>>(param, 2);
  mFollowTarget = target ? *target : engine::Ref<engine::GameObject>();
  mAnswer = ParamCallbackAt<ActionBool>(param, 3);
  const GameSetting* settings = GameSetting::GetSingleton();
  // The price does not fall while the offer stays open. Without settings the rate is 0, so the
  // price is the minimum of 1.
  mPrice = Price(remaining ? *remaining : 0, settings ? settings->HomeSceneUnlockDiamondPerSecond() : 0.0f);
  engine::Ref<HomeRepairBuyCDWindow> self(this);
  if (engine::GameObject* ok = OkButton.get())
    DynamicEventGameObject::Get(ok)->Click.Add([self](engine::PointerEventData&) {
      if (self) self->OnOk();
    });
  if (engine::GameObject* cancel = CancelButton.get())
    DynamicEventGameObject::Get(cancel)->Click.Add([self](engine::PointerEventData&) {
      if (self) self->OnCancel();
    });
  const HomeMark* place = mark ? mark->get() : nullptr;
  // Without a place or an item row the texts and the position stay as they are, but both buttons
  // already work.
  if (!place || !FirstItemRow(*place)) return true;
  if (LanguageTextBox* title = Title.get()) title->SetTextId(FirstItemRow(*place)->TextId);
  if (engine::Text* diamonds = DiamondText.get()) diamonds->SetText(std::to_string(mPrice));
  if (engine::GameObject* follow = mFollowTarget.get()) {
    engine::Transform* moved = Panel ? static_cast<engine::Transform*>(Panel.get()) : transform();
    moved->SetPosition(follow->transform()->position());
  }
  return true;
}

void HomeRepairBuyCDWindow::OnOk() {
  if (mAnswered) return;
  // The countdown ended by itself meanwhile: the repair is over, nothing to pay for.
  const engine::GameObject* countdown = mFollowTarget.get();
  const auto* timer = countdown ? countdown->GetComponent<HomeMarkTimerWindow>() : nullptr;
  // A destroyed countdown counts as ended too. The offer closes without calling the answer, since
  // the countdown reports its own end.
  if (!countdown || (timer && timer->Over())) {
    mAnswered = true;
    engine::Destroy(gameObject());
    return;
  }
  Player* player = CurrentPlayer();
  // Diamonds are taken before the answer is given, so the repair cannot finish unpaid. A missing
  // player counts as a refusal.
  if (!player || !player->AddDiamond(-mPrice, ResChangeLocation::HomeBlockRepaireCD)) {
    MsgBox::Show(kNoDiamondTextId);
    return;
  }
  mAnswered = true;
  // For a countdown this answer runs its Finish(true), which ends the repair as bought.
  if (mAnswer) mAnswer(true);
  engine::Destroy(gameObject());
}

void HomeRepairBuyCDWindow::OnCancel() {
  if (mAnswered) return;
  mAnswered = true;
  // The countdown ignores a no and simply runs on.
  if (mAnswer) mAnswer(false);
  engine::Destroy(gameObject());
}

}  // namespace vh
