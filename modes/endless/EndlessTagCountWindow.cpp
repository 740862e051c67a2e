/*
 * Writes the endless HUD's two actor counts, sends the deselect event to the scene, and hands
 * speech bubble calls to the window's own pool. The text boxes and the scene are checked before
 * use, so a missing one makes the call do nothing.
 */
#include "modes/endless/EndlessTagCountWindow.h"

#include "core/events/GlobalEventName.h"
#include "scene/root/Scene.h"

namespace vh {

void EndlessTagCountWindow::SetFoundActorCount(int count) {
  if (FoundActorCountText) FoundActorCountText->SetText(std::to_string(count));
}

void EndlessTagCountWindow::SetTopFoundActorcount(std::uint32_t best) {
  // Passed as a parameter of the box's text, whereas the found count above replaces the whole
  // text.
  if (HistoryTopCountText) HistoryTopCountText->SetParams({std::to_string(best)});
}

void EndlessTagCountWindow::CancelAllSelected() {
  if (Scene* scene = SceneRoot()) scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_CancelAllSelected);
}

BubbleDialog* EndlessTagCountWindow::ShowSceneDialog(const std::string& text, engine::Color color, float showTime,
                                                     engine::RectTransform* anchor, BubbleFinishFunc finishFunc) {
  return mBubbles.Show(BubbleNode.get(), text, color, showTime, anchor, std::move(finishFunc));
}

void EndlessTagCountWindow::SceneBubbleEndNow() { mBubbles.EndNow(); }

void EndlessTagCountWindow::UpdateActiveBubbleList() { mBubbles.UpdateByAnchor(); }

}  // namespace vh
