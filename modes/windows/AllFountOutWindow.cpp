/*
 * Starts a real-time countdown on creation, then runs the caller's action and destroys its own
 * object.
 */
#include "modes/windows/AllFountOutWindow.h"

#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"

namespace vh {

bool AllFountOutWindow::OnCreated(const WindowParams& param) {
  // Stored before the countdown starts, since DelayDestroy calls it.
  mDestroy = ParamCallbackAt<Action>(param, 0);
  engine::StartCoroutine(this, DelayDestroy());
  return true;
}

engine::Task AllFountOutWindow::DelayDestroy() {
  co_await engine::WaitForSecondsRealtime(DelayDestroyTime);
  // Runs while the window's object still exists; destruction is requested afterwards.
  mDestroy();
  engine::Destroy(gameObject());
}

}  // namespace vh
