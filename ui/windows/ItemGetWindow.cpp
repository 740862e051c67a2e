/*
 * Checks the parameters, shows the item's icon and, if asked, starts a timed close. The timer and
 * OnClose both run CallBack and then destroy the object, and OnClosed runs CallBack as well, so
 * mCalledBack lets only the first of them through.
 */
#include "ui/windows/ItemGetWindow.h"

#include "platform/log/Debug.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "ui/windows/IItemIconSource.h"

namespace vh {

bool ItemGetWindow::OnCreated(const WindowParams& param) {
  const std::uint32_t* itemId = ParamAt<std::uint32_t>(param, 0);
  const int* signedId = ParamAt<int>(param, 0);
  const int* count = ParamAt<int>(param, 1);
  const bool* autoClose = ParamAt<bool>(param, 2);
  // The id may be boxed as unsigned or as int: an int 5 is accepted, an int -1 refuses the window.
  if ((!itemId && !(signedId && *signedId >= 0)) || !count || !autoClose) return false;
  mItemId = itemId ? *itemId : static_cast<std::uint32_t>(*signedId);
  mCount = *count;
  mFunc = ParamCallbackAt<Action>(param, 3);

  IItemIconSource* icons = IItemIconSource::Get();
  std::shared_ptr<const engine::Sprite> sprite = icons ? icons->GetItemTypeIconById(mItemId) : nullptr;
  if (sprite && Icon) {
    Icon->SetSprite(sprite);
    Icon->SetNativeSize();
  } else if (!sprite) {
    // A missing sprite does not stop the window from opening.
    engine::Debug::Log(kItemIconMissingLog);
  }
  if (*autoClose) mAutoClose = engine::StartCoroutine(this, AutoClose());
  return true;
}

engine::Task ItemGetWindow::AutoClose() {
  co_await engine::WaitForSecondsRealtime(mShowDuation);
  CallBack();
  engine::Destroy(gameObject());
}

void ItemGetWindow::OnClose() {
  // The pending timer is stopped first, so it does not go on to close the window a second time.
  engine::StopCoroutine(mAutoClose);
  CallBack();
  engine::Destroy(gameObject());
}

void ItemGetWindow::CallBack() {
  if (mCalledBack) return;
  mCalledBack = true;
  mFunc();
}

}  // namespace vh
