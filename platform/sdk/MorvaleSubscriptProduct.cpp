/*
 * Reads the owned orders from a JSON array into records, in the array's order, and keeps "no
 * orders" apart from "unreadable".
 */
#include "platform/sdk/MorvaleSubscriptProduct.h"

#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/sdk/SdkJson.h"

namespace engine {

std::optional<std::vector<MorvaleSubscriptProduct>> MorvaleSubscriptProduct::ParseList(std::string_view payload) {
  std::vector<MorvaleSubscriptProduct> orders;
  // Must come before the parse: empty text is not valid JSON and would otherwise be reported as
  // unreadable.
  if (payload.empty()) return orders;
  JsonResult<JsonData> parsed = JsonData::Parse(payload);
  if (!parsed.Ok() || !parsed.value->IsArray()) {
    Debug::LogError("[mrsdk] Failed to parse subscript orders: " + std::string(payload));
    return std::nullopt;
  }
  for (std::size_t i = 0; i < parsed.value->Count(); ++i) {
    const JsonData& item = parsed.value->At(i);
    // Filled by position, so the values must follow the field order of the struct.
    orders.push_back({sdkjson::Text(item, "product_id"), sdkjson::Number(item, "create_ts")});
  }
  return orders;
}

}  // namespace engine
