#include "modes/endless/EndlessTagCountWindow.h"

#include <algorithm>

#include "core/events/GlobalEventName.h"
#include "platform/log/Debug.h"
#include "scene/bubble/BubbleDialog.h"
#include "scene/root/Scene.h"
#include "ui/screen/UIUtility.h"

namespace vh {

void EndlessTagCountWindow::SetFoundActorCount(int count) {
  if (FoundActorCountText) FoundActorCountText->SetText(std::to_string(count));
}

void EndlessTagCountWindow::SetTopFoundActorcount(std::uint32_t best) {
  if (HistoryTopCountText) HistoryTopCountText->SetParams({std::to_string(best)});
}

void EndlessTagCountWindow::CancelAllSelected() {
  if (Scene* scene = SceneRoot()) scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_CancelAllSelected);
}

engine::Ref<engine::GameObject> EndlessTagCountWindow::NewBubble() {
  return engine::Ref<engine::GameObject>(UIUtility::CreateGameObject(BubbleDialog::kTemplateName, BubbleDialog::kUIGroup));
}

BubbleDialog* EndlessTagCountWindow::ShowSceneDialog(const std::string& text, engine::Color color, float showTime,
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
  engine::Ref<EndlessTagCountWindow> self(this);
  bubble->Show(text, showTime, color, anchor, [self, finishFunc](engine::GameObject* bubbleObject, FadeState state) {
    if (finishFunc) finishFunc(bubbleObject, state);
    if (EndlessTagCountWindow* hud = self.get()) hud->OnBubbleFaded(bubbleObject, state);
  });
  return bubble;
}

void EndlessTagCountWindow::OnBubbleFaded(engine::GameObject* bubble, FadeState state) {
  if (state != FadeState::FadeOutEnd || !bubble) return;
  std::erase_if(mActiveBubbleList, [bubble](const engine::Ref<BubbleDialog>& item) { return !item || item->gameObject() == bubble; });
  bubble->SetActive(false);
  mBubbleObjectCache.Return(engine::Ref<engine::GameObject>(bubble));
}

void EndlessTagCountWindow::SceneBubbleEndNow() {
  for (const engine::Ref<BubbleDialog>& bubble : mActiveBubbleList)
    if (bubble) bubble->EndNow();
}

void EndlessTagCountWindow::UpdateActiveBubbleList() {
  for (const engine::Ref<BubbleDialog>& bubble : mActiveBubbleList)
    if (bubble) bubble->UpdateByAnchor();
}

}  // namespace vh
