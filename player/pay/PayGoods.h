#pragma once
// What each game product id gives: counted goods booked through the award pipeline (one popup
// per entry, in order) and the rights set straight in the record.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/ResChangeLocation.h"

namespace vh {

inline constexpr std::uint32_t kGoldItemId = 10000001;
inline constexpr std::uint32_t kStaminaItemId = 10000002;
inline constexpr std::uint32_t kAdTicketItemId = 10000003;
inline constexpr std::uint32_t kHintItemId = 10000005;
inline constexpr std::uint32_t kDiamondItemId = 10000006;
// The subscription: the only right a lapsed store order withdraws.
inline constexpr const char* kSubscriptionProductId = "sub1pass";

struct PayGoodsEntry {
  std::uint32_t itemId = 0;
  std::int32_t count = 0;
  bool operator==(const PayGoodsEntry&) const = default;
};

// Goods that are not a plain list of entries.
enum class PayGoodsKind : int {
  Counted,           // only the entries
  InfiniteStamina,   // the infinite-stamina right
  Unlimited,         // infinite ad ticket, infinite stamina, double gold, achievements and a ghost
  SuperGift,         // bag items, stamina and gold from the super-gift setting
  LevelAwardPass,    // the level-award pass
  DoubleExp,         // the subscription's double experience
};

struct PayGoods {
  PayGoodsKind kind = PayGoodsKind::Counted;
  std::vector<PayGoodsEntry> entries;
  ResChangeLocation location = ResChangeLocation::RmbBuyCoin;

  // Only rights: booking them again changes nothing a player could count.
  bool OnlyRights() const { return entries.empty() && kind != PayGoodsKind::SuperGift; }
};

// The goods of a game product id as the table lists them; none for an id it does not list.
// The super gift's entries come from the settings when it is booked.
std::optional<PayGoods> FindPayGoods(std::string_view productId);

}  // namespace vh
