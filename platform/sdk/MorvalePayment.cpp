/*
 * Runs the store dialogue: product ids and purchases go out as native calls, and the answers come
 * back through ReceiveMessage, are parsed and reach the delegate. Set the delegate first, then
 * start the helper. Lists of ids travel as a single JSON text.
 */
#include "platform/sdk/MorvalePayment.h"

#include <optional>

#include "platform/data/JsonData.h"
#include "platform/sdk/SdkJson.h"

namespace engine {
namespace {

// NativeArg has no list alternative, so ids "a" and "b" become the one text ["a","b"]; an empty
// list becomes [].
std::string JsonArrayText(const std::vector<std::string>& items) {
  JsonData array = JsonData::NewArray();
  for (const std::string& item : items) array.Add(JsonData(item));
  return array.ToJson();
}

}  // namespace

bool MorvalePayment::ReceiveMessage(std::string_view name, const std::any& arg) {
  IDelegate* target = GetDelegate();
  const std::string text = Payload(arg);
  if (name == "OnPaymentInitializeSuccess") {
    std::optional<std::vector<MorvaleProduct>> products = MorvaleProduct::ParseList(text);
    // Null means an unreadable list, while an empty vector means a readable list without products.
    // The vector dies with this branch, so the delegate must copy what it keeps.
    if (target) target->OnInitializeSuccess(products ? &*products : nullptr);
  } else if (name == "OnPaymentInitializeError") {
    MorvaleError error = MorvaleError::Parse(text);
    if (target) target->OnInitializeError(error);
  } else if (name == "OnPaymentPurchaseSuccess") {
    JsonResult<JsonData> parsed = JsonData::Parse(text);
    if (!parsed.Ok() || !parsed.value->IsObject()) {
      Debug::LogError("[mrsdk] Could not read the purchase: " + text);
      // The name was recognised, so the message counts as handled; the delegate gets no call for a
      // purchase that cannot be read.
      return true;
    }
    if (target) target->OnPurchaseSuccess(sdkjson::Text(*parsed.value, "product_id"), sdkjson::Text(*parsed.value, "through_cargo"));
  } else if (name == "OnPaymentPurchaseError") {
    MorvaleError error = MorvaleError::Parse(text);
    if (target) target->OnPurchaseError(error);
  } else if (name == "onCheckOnGoingSubScriptOrder") {
    // An empty text is a valid answer here and gives an empty list, not null.
    std::optional<std::vector<MorvaleSubscriptProduct>> orders = MorvaleSubscriptProduct::ParseList(text);
    if (target) target->OnCheckOngoingSubscriptOrders(orders ? &*orders : nullptr);
  } else {
    return false;
  }
  return true;
}

bool MorvalePayment::CanMakePurchases() { return GetDelegate() && CallNative("canMakePurchases"); }

void MorvalePayment::StartHelper(const std::vector<std::string>& productIds) {
  // Setting the delegate is what registers the object that receives answers, so a start without
  // one is refused before anything is sent.
  if (!GetDelegate()) {
    Debug::LogError("[mrsdk] Please call MorvalePayment.SetDelegate() first.");
    return;
  }
  const std::string ids = JsonArrayText(productIds);
  Debug::Log("[mrsdk] Trying to start payment helper.");
  Debug::LogWarning("[tolvanes] productids:" + ids);
  CallNative("startHelper", {ids});
}

void MorvalePayment::SetNonConsumptionProductIds(const std::vector<std::string>& productIds) {
  const std::string ids = JsonArrayText(productIds);
  Debug::Log("[mrsdk] Trying to start payment helper.");
  Debug::LogWarning("[tolvanes] setNonConsumptionProductids" + ids);
  CallNative("setNonConsumptionProductids", {ids});
}

void MorvalePayment::Buy(const std::string& productId, const std::string& throughCargo) {
  if (productId.empty()) {
    Debug::LogError("[mrsdk] `productId` must not be empty.");
    return;
  }
  // Only a warning: the purchase still goes out, with the empty cargo as its second argument.
  if (throughCargo.empty()) Debug::LogWarning("[mrsdk] `throughCargo` is empty, is this really what you want?");
  CallNative("buy", {productId, throughCargo});
}

void MorvalePayment::checkOngoingSubscriptOrders() { CallNative("checkOngoingSubscripthonOrders"); }

}  // namespace engine
