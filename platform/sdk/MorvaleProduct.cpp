/*
 * Turns the store's JSON array into product records, keeping the array's order. The result is all
 * or nothing only at the top level: text that is no array gives none, while [] gives an empty
 * list.
 */
#include "platform/sdk/MorvaleProduct.h"

#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/sdk/SdkJson.h"

namespace engine {

std::optional<std::vector<MorvaleProduct>> MorvaleProduct::ParseList(std::string_view payload) {
  JsonResult<JsonData> parsed = JsonData::Parse(payload);
  if (!parsed.Ok() || !parsed.value->IsArray()) {
    Debug::LogError("[mrsdk] Failed to parse products info: " + std::string(payload));
    return std::nullopt;
  }
  std::vector<MorvaleProduct> products;
  for (std::size_t i = 0; i < parsed.value->Count(); ++i) {
    const JsonData& item = parsed.value->At(i);
    MorvaleProduct product;
    // The keys mix two spellings, productId here and snake case below, and must match the payload
    // exactly.
    product.ProductId = sdkjson::Text(item, "productId");
    product.Title = sdkjson::Text(item, "title");
    product.Description = sdkjson::Text(item, "description");
    product.PriceCurrencyCode = sdkjson::Text(item, "price_currency_code");
    product.FormattedPrice = sdkjson::Text(item, "price");
    // Kept as a whole number to avoid rounding: 1990000 stands for 1.99. FormattedPrice holds the
    // text from the payload's price key.
    product.Price = sdkjson::Number(item, "price_amount_micros");
    products.push_back(std::move(product));
  }
  return products;
}

}  // namespace engine
