/*
 * Shows the player's ticket count and offers a rewarded advert for more. A tap asks for the
 * advert, and its callback draws the grant, adds it to the player record, refreshes the count and
 * shows an award popup for a short time. Closing plays the fade in reverse and destroys the window
 * once it has run.
 */
#include "selection/selector/SceneSelectorAdTicketWindow.h"

#include <string>

#include "core/advert/AdvertisementManager.h"
#include "core/config/GameSetting.h"
#include "core/events/FollowWatchAdType.h"
#include "core/events/GameFollow.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/math/Random.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "selection/widgets/AdvertTexts.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

bool SceneSelectorAdTicketWindow::OnCreated(const WindowParams&) {
  if (AdTicketButton)
    DynamicEventGameObject::Get(AdTicketButton.get())
        ->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SceneSelectorAdTicketWindow::AdTicketButton_Click));
  if (Background) {
    engine::Ref<SceneSelectorAdTicketWindow> self(this);
    DynamicEventGameObject::Get(Background.get())->Click.Add([self](engine::PointerEventData&) {
      if (SceneSelectorAdTicketWindow* window = self.get()) window->DelayDisable();
    });
  }
  RefreshCount();
  if (TweenAlpha) {
    TweenAlpha->ResetToBeginning();
    TweenAlpha->PlayForward();
  }
  if (TweenScale) {
    TweenScale->ResetToBeginning();
    TweenScale->PlayForward();
  }
  return true;
}

void SceneSelectorAdTicketWindow::RefreshCount() {
  // Without a player record the label keeps its last text.
  const PlayerData* record = CurrentRecord();
  if (AdTicketCount && record) AdTicketCount->SetText(std::to_string(record->adTicket));
}

// With chance 0.25 and o 0.5, a u of 0.6 gives 2 tickets and a u of 0.8 gives 1. A chance of 0
// leaves no room between the bounds, so the result is 1.
int SceneSelectorAdTicketWindow::TicketsFor(float u, float o, float chance) { return o < u && u < o + chance ? 2 : 1; }

void SceneSelectorAdTicketWindow::AdTicketButton_Click(engine::PointerEventData&) {
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnGetAdTicket();
  engine::Ref<SceneSelectorAdTicketWindow> self(this);
  // The return value only tells whether an advert could be shown; the reward comes later through
  // the callback, and only for the Given state. The window is held by a ref because it may close
  // while the advert plays.
  const bool shown = AdvertisementManager::ShowAD(
      AdvertisementManager::kRewardedAd,
      [self](AdvertisementManager::ShowAdCallbackState state, const std::string&, const std::string&) {
        SceneSelectorAdTicketWindow* window = self.get();
        if (window && state == AdvertisementManager::ShowAdCallbackState::Given) window->OnAdvertGiven();
      },
      this);
  if (!shown) MsgBox::Show(kAdNotReadyTextId);
}

void SceneSelectorAdTicketWindow::OnAdvertGiven() {
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnWatchAd(FollowWatchAdType::AdTicket, nullptr);
  const GameSetting* setting = GameSetting::GetSingleton();
  const float chance = setting ? setting->AdTicketGivenChance() : 0.0f;
  const float u = engine::Random::Range(0.0f, 1.0f);
  // Stopping at 1 - chance keeps the whole winning span inside 0 to 1, so the odds of two tickets
  // equal chance wherever the span falls.
  const float o = engine::Random::Range(0.0f, 1.0f - chance);
  const int grant = TicketsFor(u, o, chance);
  if (PlayerData* record = CurrentRecord()) record->AddAdTicket(grant);
  // Has to follow the grant, as it reads the count back from the record.
  RefreshCount();
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  engine::GameObject* popup = stack ? stack->CreateWindow(kAwardWindowName, kAwardUIGroup, {grant, false}) : nullptr;
  if (popup) engine::StartCoroutine(this, CloseAward(engine::Ref<engine::GameObject>(popup)));
}

engine::Task SceneSelectorAdTicketWindow::CloseAward(engine::Ref<engine::GameObject> popup) {
  co_await engine::WaitForSecondsRealtime(AdTicketAwardShowTime);
  if (engine::GameObject* shown = popup.get()) engine::Destroy(shown);
}

void SceneSelectorAdTicketWindow::DelayDisable() {
  // Back key and background tap both end up here; a second call during the fade would restart it
  // and queue another destroy.
  if (mClosing) return;
  mClosing = true;
  engine::StartCoroutine(this, FadeAndDestroy());
}

engine::Task SceneSelectorAdTicketWindow::FadeAndDestroy() {
  // Stays 0 without a tween, so the window then goes without a fade's delay.
  float seconds = 0.0f;
  if (engine::TweenAlpha* fade = TweenAlpha.get()) {
    fade->ResetToBeginning();
    fade->PlayReverse();
    seconds = fade->duration;
  }
  co_await engine::WaitForSecondsRealtime(seconds);
  engine::Destroy(gameObject());
}

}  // namespace vh
