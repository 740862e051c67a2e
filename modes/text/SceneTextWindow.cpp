/*
 * Runs one endless loop per word slot, which changes the word between a tween and its reverse.
 * SetText only leaves an id in mNextTextId and the slot's loop picks it up, so the caller does not
 * wait for the movement. A slot holds one waiting id: a second SetText before the pickup replaces
 * the first.
 */
#include "modes/text/SceneTextWindow.h"

#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "ui/effects/TweenReplay.h"

namespace vh {

bool SceneTextWindow::OnCreated(const WindowParams& param) {
  if (!PuzzleHudWindow::OnCreated(param)) return false;
  for (int slot = 0; slot < kSlots; ++slot) engine::StartCoroutine(this, SlotLoop(slot));
  return true;
}

void SceneTextWindow::SetText(int slot, int textId) {
  if (slot < 0 || slot >= kSlots) return;
  mNextTextId[static_cast<std::size_t>(slot)] = textId;
}

engine::Task SceneTextWindow::SlotLoop(int slot) {
  const auto index = static_cast<std::size_t>(slot);
  for (;;) {
    while (mNextTextId[index] == kNoText) co_await engine::NextFrame{};
    const int textId = mNextTextId[index];
    // Emptied before the waits, so an id queued during the movement is kept for the next round.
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

}  // namespace vh
