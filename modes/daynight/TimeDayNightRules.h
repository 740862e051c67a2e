#pragma once
// The day-and-night rules of a timed logic, over any timed base (the one-scene timed logic or a
// run's): the switch by touch or by its own clock, twin retirement on a find, the found mark,
// and hints only on actors visible in the current state.
#include <any>
#include <string>

#include "core/events/GlobalEventName.h"
#include "modes/daynight/DayNightState.h"
#include "modes/daynight/DayNightSwitcher.h"
#include "modes/treaters/TreaterPlacement.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/effects/EffectManager.h"
#include "scene/hud/IDayNightLogic.h"
#include "scene/root/Scene.h"
#include "ui/effects/FadeMaskUI.h"

namespace vh {

// The twin of a day/night name: "day" becomes "night", or else "night" becomes "day".
std::string DayNightTwinName(const std::string& name);
inline constexpr const char* kFoundMarkEffect = "FoundMark";
inline constexpr float kFoundMarkRise = 50.0f;

template <class Base, bool Automatic>
class TimeDayNightRules : public Base, public IDayNightLogic {
 public:
  static constexpr const char* EventName_TouchSwitchDayNight = GlobalEventName::EventName_TouchSwitchDayNight;
  static constexpr const char* EventName_InitialDayNight = GlobalEventName::EventName_InitialDayNight;
  static constexpr const char* EventName_DoSwitchDayNight = GlobalEventName::EventName_DoSwitchDayNight;

  float SwitchDayNightDelay = 1.0f;
  FadeMaskUI::Fade Fade;
  DayNightState InitDayNightState = DayNightState::Day;
  float DealyFoundMarkTime = 0.0f;
  float MarkScale = 1.0f;
  // Scaled seconds between two switches of the automatic logic.
  float Switchtime = 5.0f;

  bool Day() const override { return mSwitcher.Day(); }
  bool IsSwitching() const { return mSwitcher.Switching(); }

 protected:
  using Handler = EventCallback::OnEventResponseHandler;

  void OnInitial() override {
    Base::OnInitial();
    Scene* scene = this->SceneRoot();
    if (!scene || !mSwitcher.Setup(scene, InitDayNightState)) return;
    vh::EventHandler& hub = scene->EventHandler();
    hub.RegisterJsonEvent(GlobalEventName::EventName_SceneStart, Handler::Bind(this, &TimeDayNightRules::OnDayNightSceneStart));
    if (!Automatic)
      hub.RegisterJsonEvent(EventName_TouchSwitchDayNight, Handler::Bind(this, &TimeDayNightRules::OnTouchSwitchDayNight));
  }

  void OnActorBeFound(const std::any& data) override {
    Actor* const* found = std::any_cast<Actor*>(&data);
    Actor* actor = found ? *found : nullptr;
    Scene* scene = this->SceneRoot();
    if (!actor || !scene) return;
    const std::string name = actor->ActorName();
    auto entry = this->mSceneItemMap.find(name);
    if (entry == this->mSceneItemMap.end()) return;  // its twin was found already
    RemoveActor(scene->KeyActorList(), actor);
    this->mSceneItemMap.erase(entry);
    auto twin = this->mSceneItemMap.find(DayNightTwinName(name));
    if (twin != this->mSceneItemMap.end()) {
      if (engine::GameObject* object = twin->second.get()) RemoveActor(scene->KeyActorList(), object->GetComponent<Actor>());
      this->mSceneItemMap.erase(twin);
    }
    this->DestroyHintMarker();
    Base::OnActorBeFound(data);
    engine::StartCoroutine(this, ShowFoundMark(engine::Ref<Actor>(actor)));
  }

  // The first key actor neither found nor hidden in the current state.
  Actor* GetNoFoundActor() override {
    Scene* scene = this->SceneRoot();
    if (!scene) return nullptr;
    for (const engine::Ref<Actor>& actor : scene->KeyActorList())
      if (actor && !actor->IsFound() && actor->Show()) return actor.get();
    return nullptr;
  }

 private:
  void OnDayNightSceneStart(const std::any&) {
    Scene* scene = this->SceneRoot();
    if (!scene) return;
    if (vh::SceneData* data = this->PlayerSceneRecord()) data->AddEnter();
    scene->EventHandler().ExecuteEvent(EventName_InitialDayNight, mSwitcher.Day());
    for (const engine::Ref<Actor>& actor : scene->KeyActorList())
      if (actor) this->mSceneItemMap.emplace(actor->ActorName(), engine::Ref<engine::GameObject>(actor->gameObject()));
    if (Automatic) engine::StartCoroutine(this, SwitchClock());
  }

  void OnTouchSwitchDayNight(const std::any&) {
    if (!RequestSwitch()) engine::Debug::LogWarning(DayNightSwitcher::kSwitchingWarning);
  }

  bool RequestSwitch() {
    DayNightSwitcher::Options options{SwitchDayNightDelay, Fade, {}, Automatic, !Automatic};
    if (Automatic && this->GetTimeoutWindow()) options.fadeParent = this->GetTimeoutWindow()->gameObject();
    return mSwitcher.RequestSwitch(this, this->SceneRoot(), options);
  }

  // Runs from the scene start to its release, also while the countdown is paused.
  engine::Task SwitchClock() {
    for (;;) {
      co_await engine::WaitForSeconds{Switchtime};
      RequestSwitch();
    }
  }

  engine::Task ShowFoundMark(engine::Ref<Actor> actor) {
    co_await engine::WaitForSecondsRealtime(DealyFoundMarkTime);
    Scene* scene = this->SceneRoot();
    if (!actor || !scene) co_return;
    engine::Transform* parent = scene->SelectedActorsNode ? scene->SelectedActorsNode->transform() : nullptr;
    engine::GameObject* mark = EffectManager::Show(kFoundMarkEffect, actor->transform()->position(), MarkScale, parent);
    if (!mark) co_return;
    engine::Vector3 local = mark->transform()->localPosition();
    local.y += kFoundMarkRise;
    mark->transform()->SetLocalPosition(local);
  }

  DayNightSwitcher mSwitcher;
};

}  // namespace vh
