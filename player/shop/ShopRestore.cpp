/*
 * Runs a restore from waiting text to result text, with the store's answer arriving through one of
 * two callbacks. Both hold the window by Ref, because it can be closed while the store is still
 * working. The caller's function runs on success only.
 */
#include "player/shop/ShopRestore.h"

#include "platform/log/Debug.h"
#include "platform/object/Ref.h"
#include "player/myself/Myself.h"
#include "player/pay/IStoreBridge.h"
#include "player/shop/PayWindow.h"
#include "player/shop/StorePay.h"

namespace vh {

void RestorePurchases(std::function<void(const std::vector<std::string>&)> restored) {
  engine::Ref<PayWindow> window(PayWindow::Open(kRestoreWaitingTextId));
  IStoreBridge* store = IStoreBridge::Current();
  // Named rather than written inline, since a missing store and a failed restore end the same way.
  auto failed = [window](const AuthError& error) {
    engine::Debug::LogError("CheckRestore failed: " + std::to_string(error.OriginalErrorCode()));
    if (PayWindow* open = window.get()) open->ShowTextAndDelayDestroy(kRestoreFailedTextId);
  };
  if (!store) {
    failed(AuthError(kLocalRefusalCode, kLocalRefusalCode, kNoInitialPayMessage));
    return;
  }
  store->CheckRestore(
      [window, restored = std::move(restored)](const std::vector<std::string>& productIds) {
        // Subscriptions are settled first, so the caller's function below already sees their new
        // state.
        if (Myself* myself = Myself::GetSingleton()) myself->OnCancelSubscribe(productIds);
        if (PayWindow* open = window.get()) open->ShowTextAndDelayDestroy(kRestoreDoneTextId);
        if (restored) restored(productIds);
      },
      failed, kRestoreAll);
}

}  // namespace vh
