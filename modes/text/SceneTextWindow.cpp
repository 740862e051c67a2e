#include "modes/text/SceneTextWindow.h"

#include <algorithm>

#include "core/events/GlobalEventName.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/bubble/BubbleDialog.h"
#include "scene/hud/HintButtonDisplay.h"
#include "scene/root/Scene.h"
#include "ui/effects/TweenReplay.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"

namespace vh {
namespace {

constexpr float kAtOnceDuration = 0.001f;

void PlayWithDelay(engine::UITweener* tween, float delay) {
  if (!tween) return;
  tween->delay = delay;
  tween->PlayForward();
}

// The button a tween carries on its object.
DynamicEventGameObject* ButtonOf(const engine::UITweener* tween) {
  return tween ? DynamicEventGameObject::Get(tween->gameObject()) : nullptr;
}

}  // namespace

bool SceneTextWindow::OnCreated(const WindowParams& param) {
  Scene* const* scene = ParamAt<Scene*>(param, 0);
  if (!scene || !*scene) {
    engine::Debug::LogError("SceneTextWindow needs its scene");
    return false;
  }
  mSceneRoot = *scene;
  mRaiseUITime = (*scene)->UIRiseTime;
  PlayWithDelay(BGTweenPos.get(), mRaiseUITime);
  PlayWithDelay(TVIconTweenPos.get(), mRaiseUITime);
  PlayWithDelay(HintTweenPos.get(), mRaiseUITime);
  if (DynamicEventGameObject* tv = ButtonOf(TVIconTweenPos.get()))
    tv->Click.Add([this](engine::PointerEventData&) { OnTVClick(); });
  if (DynamicEventGameObject* hint = ButtonOf(HintTweenPos.get())) {
    hint->Click.Add([this](engine::PointerEventData&) { OnHintClick(); });
    mHintButton = hint->gameObject()->GetComponent<HintButtonDisplay>();
  }
  (*scene)->EventHandler().ExecuteEvent(GlobalEventName::EventName_HintFindoutInitial, HintButton());
  for (int slot = 0; slot < kSlots; ++slot) engine::StartCoroutine(this, SlotLoop(slot));
  if (ProgressText) ProgressText->SetParams({std::string()});
  if (FinishProgress) FinishProgress->SetValue(0.0f);
  if (mHintButton) mHintButton->Refresh();
  return true;
}

void SceneTextWindow::SetText(int slot, int textId) {
  if (slot < 0 || slot >= kSlots) return;
  mNextTextId[static_cast<std::size_t>(slot)] = textId;
}

void SceneTextWindow::SetProgress(float progress) {
  if (FinishProgress) FinishProgress->SetValue(progress);
}

engine::Task SceneTextWindow::SlotLoop(int slot) {
  const auto index = static_cast<std::size_t>(slot);
  for (;;) {
    while (mNextTextId[index] == kNoText) co_await engine::NextFrame{};
    const int textId = mNextTextId[index];
    mNextTextId[index] = kNoText;
    engine::TweenRelativePosition* tween = index < TagNameTweenRPos.size() ? TagNameTweenRPos[index].get() : nullptr;
    const float duration = tween ? tween->duration : 0.0f;
    if (tween) ReplayTween(*tween, true);
    co_await engine::WaitForSeconds{duration};
    if (index < TagNameText.size() && TagNameText[index]) TagNameText[index]->SetTextId(textId);
    if (tween) tween->PlayReverse();
    co_await engine::WaitForSeconds{duration};
  }
}

void SceneTextWindow::Show(bool show, float duration) {
  const float alpha = show ? 1.0f : 0.0f;
  if (duration <= kAtOnceDuration) {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
    return;
  }
  auto* tween = GetComponent<engine::TweenAlpha>();
  if (!tween) return;
  tween->from = 1.0f - alpha;
  tween->to = alpha;
  tween->duration = duration;
  ReplayTween(*tween, true);
}

engine::Ref<engine::GameObject> SceneTextWindow::NewBubble() {
  return engine::Ref<engine::GameObject>(
      UIUtility::CreateGameObject(BubbleDialog::kTemplateName, BubbleDialog::kUIGroup));
}

BubbleDialog* SceneTextWindow::ShowSceneDialog(const std::string& text, engine::Color color, float showTime,
                                               engine::RectTransform* anchor, BubbleFinishFunc finishFunc) {
  engine::Ref<engine::GameObject> object = mBubbleObjectCache.Get();
  BubbleDialog* bubble = object ? object->GetComponent<BubbleDialog>() : nullptr;
  if (!bubble) {
    engine::Debug::LogError("BubbleDialog template without its component");
    return nullptr;
  }
  object->SetActive(true);
  object->transform()->SetParent(BubbleNode.get(), true);
  UIUtility::SetZero(object.get());
  mActiveBubbleList.emplace_back(bubble);
  engine::Ref<SceneTextWindow> self(this);
  bubble->Show(text, showTime, color, anchor, [self, finishFunc](engine::GameObject* bubbleObject, FadeState state) {
    if (finishFunc) finishFunc(bubbleObject, state);
    if (SceneTextWindow* hud = self.get()) hud->OnBubbleFaded(bubbleObject, state);
  });
  return bubble;
}

void SceneTextWindow::OnBubbleFaded(engine::GameObject* bubble, FadeState state) {
  if (state != FadeState::FadeOutEnd || !bubble) return;
  std::erase_if(mActiveBubbleList, [bubble](const engine::Ref<BubbleDialog>& item) { return !item || item->gameObject() == bubble; });
  bubble->SetActive(false);
  mBubbleObjectCache.Return(engine::Ref<engine::GameObject>(bubble));
}

void SceneTextWindow::SceneBubbleEndNow() {
  for (const engine::Ref<BubbleDialog>& bubble : mActiveBubbleList)
    if (bubble) bubble->EndNow();
}

void SceneTextWindow::UpdateActiveBubbleList() {
  for (const engine::Ref<BubbleDialog>& bubble : mActiveBubbleList)
    if (bubble) bubble->UpdateByAnchor();
}

void SceneTextWindow::Destroy() { engine::Destroy(gameObject()); }

engine::GameObject* SceneTextWindow::HintButton() const { return HintTweenPos ? HintTweenPos->gameObject() : nullptr; }

engine::GameObject* SceneTextWindow::SetupButton() const { return TVIconTweenPos ? TVIconTweenPos->gameObject() : nullptr; }

void SceneTextWindow::OnTVClick() {
  if (Scene* scene = mSceneRoot.get()) scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_TVButtonClick);
}

void SceneTextWindow::OnHintClick() {
  if (Scene* scene = mSceneRoot.get())
    scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_HintFindoutClick, mHintButton.get());
}

}  // namespace vh
