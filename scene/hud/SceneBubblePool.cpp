/*
 * Lends speech-bubble objects to a HUD and takes them back when their fade-out ends. Show takes an
 * object from the cache, puts it under the given node, lists it as active and gives the bubble a
 * callback; that callback leads to OnFaded, which unlists, hides and returns the object. Cache and
 * list live in one State, which the callbacks hold only weakly.
 */
#include "scene/hud/SceneBubblePool.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "scene/bubble/BubbleDialog.h"
#include "ui/screen/UIUtility.h"

namespace vh {

SceneBubblePool::SceneBubblePool(NewBubble newBubble) : mState(std::make_shared<State>(std::move(newBubble))) {}

BubbleDialog* SceneBubblePool::Show(engine::Transform* node, const std::string& text, engine::Color color, float showTime,
                                    engine::RectTransform* anchor, ISceneUI::BubbleFinishFunc finishFunc) {
  engine::Ref<engine::GameObject> object = mState->cache.Get();
  BubbleDialog* bubble = object ? object->GetComponent<BubbleDialog>() : nullptr;
  if (!bubble) {
    engine::Debug::LogError("BubbleDialog template without its component");
    return nullptr;
  }
  object->SetActive(true);
  object->transform()->SetParent(node, true);
  UIUtility::SetZero(object.get());
  mState->active.emplace_back(bubble);
  std::weak_ptr<State> pool = mState;
  // The caller's finishFunc runs first, while the bubble is still listed and not yet back in the
  // cache. If the pool has gone by then, lock() gives null and only finishFunc runs.
  bubble->Show(text, showTime, color, anchor, [pool, finishFunc](engine::GameObject* bubbleObject, FadeState state) {
    if (finishFunc) finishFunc(bubbleObject, state);
    if (std::shared_ptr<State> owner = pool.lock()) OnFaded(*owner, bubbleObject, state);
  });
  return bubble;
}

void SceneBubblePool::OnFaded(State& state, engine::GameObject* bubble, FadeState fade) {
  // Other fade states arrive here too and leave the bubble on loan.
  if (fade != FadeState::FadeOutEnd || !bubble) return;
  // Entries whose bubble was destroyed elsewhere are swept out in the same pass.
  std::erase_if(state.active, [bubble](const engine::Ref<BubbleDialog>& item) { return !item || item->gameObject() == bubble; });
  bubble->SetActive(false);
  state.cache.Return(engine::Ref<engine::GameObject>(bubble));
}

void SceneBubblePool::EndNow() {
  for (const engine::Ref<BubbleDialog>& bubble : mState->active)
    if (bubble) bubble->EndNow();
}

void SceneBubblePool::UpdateByAnchor() {
  for (const engine::Ref<BubbleDialog>& bubble : mState->active)
    if (bubble) bubble->UpdateByAnchor();
}

}  // namespace vh
