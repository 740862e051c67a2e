#pragma once
// An owned non-consumable or subscription order as the maker SDK reports it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MorvaleSubscriptProduct {
  std::string productId;  // the store's id
  std::int64_t createTs = 0;

  // "" and "[]" are no orders; none (logged) when the text is not a JSON array.
  static std::optional<std::vector<MorvaleSubscriptProduct>> ParseList(std::string_view payload);
};

}  // namespace engine
