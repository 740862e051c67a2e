/*
 * Connects the puzzle HUD with its scene. OnCreated takes the scene from the first parameter,
 * slides the parts in, binds the two buttons and announces the hint button, so that scene logic
 * can react to it, for example by hiding it. Clicks are not handled here but sent on as events
 * through the scene's hub. Speech bubbles are passed to a shared list, which gets its anchor
 * updates and early end through this window.
 */
#include "modes/windows/PuzzleHudWindow.h"

#include "core/events/GlobalEventName.h"
#include "modes/windows/HudRise.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "scene/bubble/BubbleDialog.h"
#include "scene/hud/HudFade.h"
#include "scene/hud/HintButtonDisplay.h"
#include "scene/root/Scene.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"

namespace vh {
namespace {

// The button a tween carries on its object.
DynamicEventGameObject* ButtonOf(const engine::UITweener* tween) {
  return tween ? DynamicEventGameObject::Get(tween->gameObject()) : nullptr;
}

}  // namespace

bool PuzzleHudWindow::OnCreated(const WindowParams& param) {
  Scene* const* scene = ParamAt<Scene*>(param, 0);
  // Covers both a missing parameter and a null scene. The check comes first because the rise time
  // and the event hub below are read from the scene.
  if (!scene || !*scene) {
    engine::Debug::LogError(gameObject()->name() + " needs its scene");
    return false;
  }
  mSceneRoot = *scene;
  mRaiseUITime = (*scene)->UIRiseTime;
  PlayHudRise(BGTweenPos.get(), mRaiseUITime);
  PlayHudRise(TVIconTweenPos.get(), mRaiseUITime);
  PlayHudRise(HintTweenPos.get(), mRaiseUITime);
  if (DynamicEventGameObject* tv = ButtonOf(TVIconTweenPos.get()))
    tv->Click.Add([this](engine::PointerEventData&) { OnTVClick(); });
  if (DynamicEventGameObject* hint = ButtonOf(HintTweenPos.get())) {
    hint->Click.Add([this](engine::PointerEventData&) { OnHintClick(); });
    // Stays null when the button has no HintButtonDisplay; the refresh below tests for that.
    mHintButton = hint->gameObject()->GetComponent<HintButtonDisplay>();
  }
  (*scene)->EventHandler().ExecuteEvent(GlobalEventName::EventName_HintFindoutInitial, HintButton());
  if (ProgressText) ProgressText->SetParams({std::string()});
  if (FinishProgress) FinishProgress->SetValue(0.0f);
  if (mHintButton) mHintButton->Refresh();
  return true;
}

void PuzzleHudWindow::SetProgress(float progress) {
  if (FinishProgress) FinishProgress->SetValue(progress);
}

// Fades the whole window object, not single parts.
void PuzzleHudWindow::Show(bool show, float duration) { FadeHud(*gameObject(), show, duration); }

engine::Ref<engine::GameObject> PuzzleHudWindow::NewBubble() {
  return engine::Ref<engine::GameObject>(UIUtility::CreateGameObject(BubbleDialog::kTemplateName, BubbleDialog::kUIGroup));
}

BubbleDialog* PuzzleHudWindow::ShowSceneDialog(const std::string& text, engine::Color color, float showTime,
                                               engine::RectTransform* anchor, BubbleFinishFunc finishFunc) {
  return mBubbles.Show(BubbleNode.get(), text, color, showTime, anchor, std::move(finishFunc));
}

void PuzzleHudWindow::SceneBubbleEndNow() { mBubbles.EndNow(); }

void PuzzleHudWindow::UpdateActiveBubbleList() { mBubbles.UpdateByAnchor(); }

// The engine's function has to be named in full, since this method hides it.
void PuzzleHudWindow::Destroy() { engine::Destroy(gameObject()); }

// The button is the object its slide-in tween sits on, so without the tween there is no button to
// give.
engine::GameObject* PuzzleHudWindow::HintButton() const { return HintTweenPos ? HintTweenPos->gameObject() : nullptr; }

engine::GameObject* PuzzleHudWindow::SetupButton() const { return TVIconTweenPos ? TVIconTweenPos->gameObject() : nullptr; }

void PuzzleHudWindow::OnTVClick() {
  // The scene is held by a Ref and can be gone when a click arrives; the click is then dropped.
  if (Scene* scene = mSceneRoot.get()) scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_TVButtonClick);
}

// Sends the display component, which may be null, whereas the event at creation carries the
// button's game object. Receivers of the two must expect different types.
void PuzzleHudWindow::OnHintClick() {
  if (Scene* scene = mSceneRoot.get())
    scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_HintFindoutClick, mHintButton.get());
}

}  // namespace vh
