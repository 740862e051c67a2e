#pragma once
// One product as the store reported it at store start.
#include <cstdint>
#include <string>

namespace vh {

class PayProductInfo {
 public:
  const std::string& PayId() const { return mPayId; }  // the store product id
  void SetPayId(std::string value) { mPayId = std::move(value); }
  const std::string& Title() const { return mTitle; }
  void SetTitle(std::string value) { mTitle = std::move(value); }
  const std::string& Description() const { return mDescription; }
  void SetDescription(std::string value) { mDescription = std::move(value); }
  const std::string& PriceCurrencyCode() const { return mPriceCurrencyCode; }
  void SetPriceCurrencyCode(std::string value) { mPriceCurrencyCode = std::move(value); }
  // The price ready to show.
  const std::string& FormattedPrice() const { return mFormattedPrice; }
  void SetFormattedPrice(std::string value) { mFormattedPrice = std::move(value); }
  // The price as the store reports it.
  std::int64_t Price() const { return mPrice; }
  void SetPrice(std::int64_t value) { mPrice = value; }

 private:
  std::string mPayId;
  std::string mTitle;
  std::string mDescription;
  std::string mPriceCurrencyCode;
  std::string mFormattedPrice;
  std::int64_t mPrice = 0;
};

}  // namespace vh
