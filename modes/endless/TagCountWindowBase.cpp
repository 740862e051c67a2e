/*
 * Runs the tag HUD: creation binds the scene, starts the slide-ins and wires the TV icon, and from
 * then on callers fill the target places and raise popups. A tap on the icon and the back key meet
 * in one method that raises an event on the scene's handler, so the window opens no menu itself.
 * Each popup is an object of its own with its own coroutine, so several can be on screen at once.
 */
#include "modes/endless/TagCountWindowBase.h"

#include "core/events/GlobalEventName.h"
#include "modes/windows/HudRise.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "platform/tween/TweenAlpha.h"
#include "scene/hud/HudFade.h"
#include "scene/root/Scene.h"
#include "ui/effects/TweenReplay.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {
namespace {

constexpr engine::Color kTakenColor{1.0f, 0.0f, 0.0f, 1.0f};

// Gives null for an index outside the list as well as for an empty reference. The three target
// lists may therefore differ in length: with two entries, place 2 is skipped instead of read out
// of bounds.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

}  // namespace

bool TagCountWindowBase::OnCreated(const WindowParams& param) {
  // Position 0 must hold a non-null Scene, or creation fails before anything is animated or wired.
  Scene* const* scene = ParamAt<Scene*>(param, 0);
  if (!scene || !*scene) {
    engine::Debug::LogError("Tag count window needs its scene");
    return false;
  }
  mSceneRoot = *scene;
  mRaiseUITime = (*scene)->UIRiseTime;
  PlayHudRise(BGTweenPos.get(), mRaiseUITime);
  PlayHudRise(TVIconTweenPos.get(), mRaiseUITime);
  if (DynamicEventGameObject* tv = TVIconTweenPos ? DynamicEventGameObject::Get(TVIconTweenPos->gameObject()) : nullptr)
    tv->Click.Add([this](engine::PointerEventData&) { OnTVClick(); });
  return true;
}

// Hiding a place leaves its old count and name in the labels; both are written again when it is
// next shown.
void TagCountWindowBase::SetText(int place, int count, int textId) {
  engine::GameObject* object = At(TagObject, place);
  if (textId == 0) {
    if (object) object->SetActive(false);
    return;
  }
  if (object) object->SetActive(true);
  if (engine::Text* text = At(TagCountText, place)) text->SetText(std::to_string(count));
  if (LanguageTextBox* name = At(TagNameText, place)) name->SetTextId(textId);
}

void TagCountWindowBase::PopupSecondsTaken(int seconds, engine::Vector3 worldPosition) {
  PopupText("-" + std::to_string(seconds), worldPosition, kTakenColor);
}

void TagCountWindowBase::PopupSecondsGiven(int seconds, engine::Vector3 worldPosition) {
  PopupText(std::to_string(seconds), worldPosition, engine::Color::white());
}

void TagCountWindowBase::PopupText(const std::string& text, engine::Vector3 worldPosition, engine::Color color) {
  engine::GameObject* shown = CreateUI(kShowTextTemplate, gameObject());
  if (!shown) {
    engine::Debug::LogError(std::string("No template: ") + kShowTextTemplate);
    return;
  }
  shown->transform()->SetPosition(worldPosition);
  shown->transform()->SetLocalScale({kPopupScale, kPopupScale, 1.0f});
  if (auto* label = shown->GetComponentInChildren<engine::Text>(true)) {
    label->SetText(text);
    label->SetColor(color);
  }
  engine::StartCoroutine(this, Popup(engine::Ref<engine::GameObject>(shown)));
}

// Waits for delay plus duration, so 0.2 and 0.5 give 0.7 seconds; without a tween the wait is 0.
// The object is held by Ref and checked again after the wait, because it may have been destroyed
// meanwhile.
engine::Task TagCountWindowBase::Popup(engine::Ref<engine::GameObject> shown) {
  auto* fade = shown ? shown->GetComponentInChildren<engine::TweenAlpha>(true) : nullptr;
  const float seconds = fade ? fade->duration + fade->delay : 0.0f;
  if (fade) ReplayTween(*fade, true);
  co_await engine::WaitForSeconds{seconds};
  if (shown) engine::Destroy(shown.get());
}

void TagCountWindowBase::Show(bool show, float duration) { FadeHud(*gameObject(), show, duration); }

void TagCountWindowBase::Destroy() { engine::Destroy(gameObject()); }

void TagCountWindowBase::OnTVClick() {
  if (Scene* scene = mSceneRoot.get()) scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_TVButtonClick);
}

}  // namespace vh
