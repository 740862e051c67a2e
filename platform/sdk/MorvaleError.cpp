/*
 * Reads an SDK error from JSON text in two passes: first the outer object, then the payment part,
 * which is text inside it. It always returns an error object, so callers need no failure path.
 */
#include "platform/sdk/MorvaleError.h"

#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/sdk/SdkJson.h"

namespace engine {

MorvaleError MorvaleError::Parse(std::string_view payload) {
  Debug::LogError("MorvaleError message: " + std::string(payload));
  MorvaleError error;
  JsonResult<JsonData> parsed = JsonData::Parse(payload);
  if (!parsed.Ok() || !parsed.value->IsObject()) {
    Debug::LogError("[mrsdk] JSON parse error: " + std::string(payload));
    // Set explicitly, because the default code of 0 would not tell an unreadable payload from one
    // that was read.
    error.ErrorCode = kUnreadableCode;
    return error;
  }
  const JsonData& json = *parsed.value;
  error.ErrorCode = sdkjson::Number(json, "errorCode");
  error.extra = sdkjson::Text(json, "extra");
  // The payment part is itself JSON text; one that cannot be read leaves the part empty.
  std::string payment = sdkjson::Text(json, "paymentError");
  // Empty text skips the second parse, so an error without a payment part logs no parse failure.
  if (!payment.empty()) {
    JsonResult<JsonData> part = JsonData::Parse(payment);
    if (part.Ok()) {
      error.Payment.ProductId = sdkjson::Text(*part.value, "product_id");
      error.Payment.ThroughCargo = sdkjson::Text(*part.value, "through_cargo");
    } else {
      Debug::LogError("[mrsdk] JSON parse error: " + payment);
    }
  }
  return error;
}

}  // namespace engine
