/*
 * Plays a pretend advert: the unit is ready once started, and showing it runs a coroutine on the
 * advertisement manager that opens a window, waits, and reports the advert as watched and closed.
 * The coroutine holds the unit only weakly, so the unit may be renewed or freed while the window
 * is open.
 */
#include "shell/ads/editor/EditorAdUnit.h"

#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "shell/ads/AdvertisementManager.h"
#include "shell/ads/editor/EditorAdvertiserWindow.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh::ads {

void EditorAdUnit::Initial(IAdInteractionListener* listener, const std::string& userId, const std::string& codeId, int type, int id,
                           const Params& param) {
  // The base resets the ready and error flags, so it has to run before they are set here.
  AdUnitBase::Initial(listener, userId, codeId, type, id, param);
  SetHasError(false);
  SetIsReady(true);
  if (IAdInteractionListener* kept = Listener()) kept->OnAdLoad(this);
}

bool EditorAdUnit::Show() {
  AdvertisementManager* host = AdvertisementManager::GetSingleton();
  if (!host) {
    engine::Debug::LogError("EditorAdUnit: no advertisement manager to run the test advert on.");
    return false;
  }
  // True means only that the coroutine was handed over; whether the window could be created is not
  // reported back.
  engine::StartCoroutine(host, TestAdvert(weak_from_this()));
  return true;
}

engine::Task EditorAdUnit::TestAdvert(std::weak_ptr<AdUnitBase> weakUnit) {
  co_await engine::NextFrame{};
  WindowManager* windows = WindowManager::GetSingleton();
  engine::Ref<WindowStack> stack(windows ? windows->ActiveWindowStack() : nullptr);
  engine::Ref<engine::GameObject> window(
      stack ? stack->CreateWindow(EditorAdvertiserWindow::kWindowName, EditorAdvertiserWindow::kUIGroup, WindowParams{}) : nullptr);
  if (auto unit = std::static_pointer_cast<EditorAdUnit>(weakUnit.lock()))
    if (IAdInteractionListener* listener = unit->Listener()) listener->OnAdShow(unit.get());
  co_await std::make_shared<engine::WaitForSecondsRealtime>(kAdvertSeconds);
  // The unit is locked afresh after the wait, since it may have gone meanwhile. Completion is
  // reported before the close, because the manager drops a closed unit and ignores what it reports
  // later.
  if (auto unit = std::static_pointer_cast<EditorAdUnit>(weakUnit.lock())) {
    if (IAdInteractionListener* listener = unit->Listener()) {
      listener->OnVideoComplete(unit.get());
      listener->OnAdClose(unit.get());
    }
  }
  // This stands outside the unit check so that the window is closed even when the unit is gone.
  if (stack && window) stack->DestroyWindow(window.get());
}

}  // namespace vh::ads
