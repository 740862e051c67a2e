/*
 * Carries a purchase from a shop pay id to the store's answer. Pay opens the window, finds the
 * product in the pay table and hands the store two callbacks that share one Purchase record.
 * Whichever callback comes first settles it: OnBought or OnRefused updates the window and calls
 * the shop's function. Current points at the record in progress, and Pending reads it to refuse a
 * second purchase.
 */
#include "player/shop/StorePay.h"

#include <memory>

#include "core/events/GameFollow.h"
#include "platform/log/Debug.h"
#include "platform/object/Ref.h"
#include "platform/object/World.h"
#include "player/pay/IStoreBridge.h"
#include "player/pay/PayTable.h"
#include "player/shop/PayWindow.h"

namespace vh {
namespace {

using engine::Debug;

struct Purchase {
  engine::Ref<PayWindow> window;
  StorePay::Success success;
  StorePay::Failed failed;
  PayEdition edition = PayEdition::Global;
  bool answered = false;
};

// The purchase the store works on; it ends with its answer, or when the store drops its
// callbacks without one.
std::weak_ptr<Purchase>& Current() {
  // Weak, so that this slot does not keep a record alive. Once Pay has returned, the store's
  // callbacks are its owners, and if they are dropped Pending turns false by itself.
  static std::weak_ptr<Purchase> current;
  return current;
}

void OnBought(Purchase& purchase, const std::string& productId) {
  if (purchase.answered) return;
  // Set before the caller's function runs, so that one may start another purchase without being
  // refused as pending. It also makes a repeated answer do nothing.
  purchase.answered = true;
  const engine::JsonData* row = PayTable::GetProductJsonData(productId);
  if (!row) Debug::LogError("No Table/Pay row for the delivered product " + productId + "; it counts as a consumable.");
  if (PayWindow* window = purchase.window.get()) {
    // A non-consumable leaves its result text up for a while; other goods close the window at
    // once.
    if (PayTable::RowType(row) == kPayTypeNonConsumable)
      window->ShowTextAndDelayDestroy(kPayRestorableDoneTextId);
    else
      engine::Destroy(window->gameObject());
  }
  if (purchase.success) purchase.success(productId);
}

void OnRefused(Purchase& purchase, const AuthError& error) {
  if (purchase.answered) return;
  purchase.answered = true;
  if (purchase.failed) purchase.failed();
  PayWindow* window = purchase.window.get();
  // A quiet error fades the window with no result text and no log entry, but the caller's failed
  // function has already run.
  if (error.IsQuiet()) {
    if (window) window->DelayDestroy();
    return;
  }
  const std::string told =
      purchase.edition == PayEdition::Global ? std::to_string(error.OriginalErrorCode()) : error.Message();
  Debug::LogError("pay error:" + told);
  if (window) window->ShowTextAndDelayDestroy(kPayFailedTextId, {told});
}

}  // namespace

bool StorePay::Pending() {
  std::shared_ptr<Purchase> purchase = Current().lock();
  return purchase && !purchase->answered;
}

void StorePay::Pay(const std::string& payId, Success success, Failed failed, PayEdition edition) {
  // Neither callback is called for this refusal, and no window opens.
  if (Pending()) {
    Debug::LogWarning("A purchase is waiting for the store; pay id " + payId + " is refused.");
    return;
  }
  auto purchase = std::make_shared<Purchase>();
  purchase->success = std::move(success);
  purchase->failed = std::move(failed);
  purchase->edition = edition;
  // Opened before the checks below, so that a local refusal has a window to show its text in.
  purchase->window = PayWindow::Open(kPayWaitingTextId);
  const engine::JsonData* row = PayTable::GetShopRow(payId);
  const std::string productId = row ? PayTable::Column(*row, kPayProductIdColumn) : std::string();
  if (productId.empty()) {
    // The store would be asked for nothing and never answer.
    Debug::LogError("No Table/Pay row names a product for pay id " + payId);
    OnRefused(*purchase, AuthError(kLocalRefusalCode, kLocalRefusalCode, "NoPayRow"));
    return;
  }
  IStoreBridge* store = IStoreBridge::Current();
  if (!store) {
    OnRefused(*purchase, AuthError(kLocalRefusalCode, kLocalRefusalCode, kNoInitialPayMessage));
    return;
  }
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnPaymentStart(productId);
  // Set only after the local checks have passed, and before Buy, so that the purchase counts as
  // pending even while Buy is still running.
  Current() = purchase;
  store->Buy(
      productId, [purchase](const std::string& delivered) { OnBought(*purchase, delivered); },
      [purchase](const AuthError& error) { OnRefused(*purchase, error); });
}

}  // namespace vh
