/*
 * Checks the player's record at an opening-window event and opens the review window when the
 * record allows it.
 */
#include "shell/follow/ReviewTrigerFollow.h"

#include "platform/log/Debug.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "shell/follow/RequestReviewWindow.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

void ReviewTrigerFollow::OnOpeningWindow() {
  PlayerData* record = CurrentRecord();
  const SceneData* movie = record ? record->GetScene("movie") : nullptr;
  if (!movie || movie->success == 0 || record->showReviewDialog) return;
  WindowManager* windows = WindowManager::GetSingleton();
  WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) {
    engine::Debug::LogError("ReviewTrigerFollow: no window stack for the review request");
    return;
  }
  stack->CreateWindow(RequestReviewWindow::kWindowName, RequestReviewWindow::kUIGroup, {});
  // Marked only after the window has been requested, so that a missing record or window stack
  // leaves the question open for a later event.
  record->SetReviewDialog();
}

}  // namespace vh
