/*
 * Replaces the anchor's current bubble with a new one from the scene and relays its phases to
 * BubbleFinished, dropping the handle once the fade-out ends.
 */
#include "scene/bubble/ActorBubble.h"

#include "scene/bubble/BubbleDialog.h"

namespace vh {

void ActorBubble::ShowTextOfActor(const std::string& text, engine::Color color, float duration) {
  if (BubbleDialog* shown = mBubbleDialog.get()) shown->UrgentEndNow();
  IScene* scene = mShowDialogHandler.get();
  if (!scene) return;
  // The callback may run after this call has returned, so it holds a Ref and checks it instead of
  // capturing this.
  engine::Ref<ActorBubble> self(this);
  ISceneUI::BubbleFinishFunc callback = [self](engine::GameObject* bubble, FadeState state) {
    ActorBubble* anchor = self.get();
    if (!anchor) return;
    anchor->BubbleFinished.Invoke(bubble, state);
    anchor->ShowTextFinished(bubble, state);
  };
  auto* anchor = dynamic_cast<engine::RectTransform*>(transform());
  mBubbleDialog = scene->ShowSceneDialog(text, color, anchor, duration, std::move(callback));
  SetFront();
}

void ActorBubble::ShowTextFinished(engine::GameObject* bubble, FadeState state) {
  if (state != FadeState::FadeOutEnd) return;
  BubbleDialog* shown = mBubbleDialog.get();
  // The comparison keeps a late end of an earlier bubble from clearing the handle of a newer one.
  if (shown && shown->gameObject() == bubble) mBubbleDialog = nullptr;
}

bool ActorBubble::CanShowNewText() const { return !Sole || !mBubbleDialog; }

void ActorBubble::SetFront() {
  if (BubbleDialog* shown = mBubbleDialog.get()) shown->SetFront();
}

}  // namespace vh
