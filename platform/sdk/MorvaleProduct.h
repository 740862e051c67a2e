#pragma once
// A store product as the maker SDK reports it at store start.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MorvaleProduct {
  std::string ProductId;  // the store's id
  std::string Title;
  std::string Description;
  std::string PriceCurrencyCode;
  std::string FormattedPrice;
  std::int64_t Price = 0;  // millionths of the currency unit

  // None (logged) when the text is not a JSON array.
  static std::optional<std::vector<MorvaleProduct>> ParseList(std::string_view payload);
};

}  // namespace engine
