/*
 * Runs a timed play around the clock a subclass supplies through Clock(). Scene events registered
 * at the start lead to the subclass's handlers or to the click guard, and after the begin
 * interlude a coroutine shows the clock and then lets it run. Hint payments and urgent adverts
 * stop the clock through callbacks or directly, and it goes on when they are over. Those callbacks
 * hold a Ref and test it before use, because the logic can be gone by the time they run.
 */
#include "modes/windows/ClockLogicBase.h"

#include <string>

#include "core/advert/AdvertisementManager.h"
#include "core/events/EventHandler.h"
#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "core/net/HttpManager.h"
#include "modes/windows/FrequentClickGuard.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"
#include "ui/windows/MsgBox.h"

namespace vh {

namespace {

using Handler = EventCallback::OnEventResponseHandler;

void DestroyWindow(engine::Component* window) {
  if (window) engine::Destroy(window->gameObject());
}

}  // namespace

void ClockLogicBase::OnInitial() {
  SceneLogicBase::OnInitial();
  Scene* scene = SceneRoot();
  // Without a scene there is no hub to register on, so only the base's own setup has run.
  if (!scene) return;
  vh::EventHandler& hub = scene->EventHandler();
  hub.RegisterJsonEvent(GlobalEventName::EventName_SceneInitial, Handler::Bind(this, &ClockLogicBase::OnSceneInitial));
  hub.RegisterJsonEvent(GlobalEventName::EventName_TVButtonClick, Handler::Bind(this, &ClockLogicBase::OnTVButtonClick));
  FollowTaps(hub);
}

void ClockLogicBase::FollowTaps(vh::EventHandler& hub) {
  hub.RegisterJsonEvent(GlobalEventName::EventName_SceneGroundClick, Handler::Bind(this, &ClockLogicBase::OnSceneClick));
  hub.RegisterJsonEvent(GlobalEventName::ActorEventName_ActorClick, Handler::Bind(this, &ClockLogicBase::OnSceneClick));
}

void ClockLogicBase::OnRelease() {
  SceneLogicBase::OnRelease();
  // This Ref holds the game object itself; the clock and the coin window are components, so
  // DestroyWindow goes through their object.
  if (mFrequentlyClickWindow) engine::Destroy(mFrequentlyClickWindow.get());
  DestroyWindow(Clock());
  DestroyWindow(mGamePlayWindow.get());
}

void ClockLogicBase::OnHintFindoutInitial(const std::any& button) {
  // The pointer form of any_cast gives null for another payload type instead of throwing. The type
  // must match exactly: PuzzleHudWindow sends its hint button as a GameObject pointer.
  engine::GameObject* const* object = std::any_cast<engine::GameObject*>(&button);
  if (object && *object) (*object)->SetActive(false);
}

void ClockLogicBase::OnPostBeginInterlude(const std::any& data) {
  SceneLogicBase::OnPostBeginInterlude(data);
  engine::StartCoroutine(this, ShowTimeWindow(ShowTime, StartTime));
}

engine::Task ClockLogicBase::ShowTimeWindow(float showTime, float startTime) {
  co_await engine::WaitForSeconds{showTime};
  if (ClockWindowBase* clock = Clock()) clock->Show();
  // Both times count from the start of the coroutine, so only the difference is waited here: with
  // 3 and 4 the clock appears at 3 s and runs 1 s later.
  co_await engine::WaitForSeconds{startTime - showTime};
  Resume();
}

void ClockLogicBase::Pause() {
  if (ClockWindowBase* clock = Clock()) clock->Pause(true);
}

void ClockLogicBase::Resume() {
  if (ClockWindowBase* clock = Clock()) clock->Pause(false);
}

void ClockLogicBase::GuardClick() {
  engine::Ref<ClockLogicBase> self(this);
  // Null means no window was opened by this tap, and the field then keeps what it had until the
  // closed callback clears it.
  if (engine::GameObject* window = GuardFrequentClick(mClickRecordList, vh::Action([self] {
        if (self) self->mFrequentlyClickWindow = nullptr;
      })))
    mFrequentlyClickWindow = window;
}

bool ClockLogicBase::CanPayHint() {
  if (CanGiveAward()) return true;
  MsgBox::Show(kNoAdvertTextId);
  return false;
}

void ClockLogicBase::PayClockHint(TimeLogicAdWhenEndWindow::Finished paid) {
  engine::Ref<ClockLogicBase> self(this);
  Scene* scene = SceneRoot();
  TimeLogicAdWhenEndWindow::Show(
      scene ? scene->SceneData() : nullptr, vh::Action([self] {
        if (self) self->Pause();
      }),
      vh::Action([self] {
        if (self) self->Resume();
      }),
      std::move(paid));
}

const SceneInfo* ClockLogicBase::AdvertRow() const {
  Scene* scene = SceneRoot();
  return scene ? scene->SceneInfo() : nullptr;
}

void ClockLogicBase::OfferUrgentAdvert() {
  Pause();
  using State = AdvertisementManager::ShowAdCallbackState;
  engine::Ref<ClockLogicBase> self(this);
  const bool started = AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kRewardedAd, [self](State state, const std::string&, const std::string&) {
        ClockLogicBase* logic = self.get();
        if (!logic) return;
        // Only these two states matter here. Given does not call Resume itself; that is left to
        // OnCleanUrgent, for instance through the clock's AddTimer, which ends the pause.
        if (state == State::Close) {
          logic->Resume();
        } else if (state == State::Given) {
          if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnWatchAd(FollowWatchAdType::Timeout, logic->AdvertRow());
          logic->OnCleanUrgent();
        }
      });
  if (started) return;
  // Reachable without an advert: the seconds come free.
  if (HttpManager::InternetReachable()) {
    OnCleanUrgent();
    return;
  }
  // The clock stays paused while the message is up and runs again from its callback.
  MsgBox::Show(kNoAdvertTextId, vh::Action([self] {
                 if (self) self->Resume();
               }));
}

}  // namespace vh
