/*
 * Holds the fixed catalogue that turns a game product id into goods, and the lookup over it. Small
 * builders shape the rows: counted goods carry item entries, rights carry only a kind. The lookup
 * hands out a copy, so the booking code can append entries to its result without touching the
 * shared table.
 */
#include "player/pay/PayGoods.h"

#include <utility>

namespace vh {
namespace {

// Leaves the location at its default, RmbBuyCoin; the gift rows are the ones that name another.
PayGoods Counted(std::vector<PayGoodsEntry> entries) { return {PayGoodsKind::Counted, std::move(entries)}; }
PayGoods Gold(std::int32_t count) { return Counted({{kGoldItemId, count}}); }
PayGoods Diamonds(std::int32_t count) { return Counted({{kDiamondItemId, count}}); }
PayGoods Stamina(std::int32_t count) { return Counted({{kStaminaItemId, count}}); }
PayGoods AdTickets(std::int32_t count) { return Counted({{kAdTicketItemId, count}}); }
// No entries, so the booking code acts on the kind alone.
PayGoods Right(PayGoodsKind kind) { return {kind, {}}; }

// Built on the first call and kept for the program's life. The keys are views into string
// literals, so they stay valid as long as the table does.
const std::vector<std::pair<std::string_view, PayGoods>>& GoodsTable() {
  static const std::vector<std::pair<std::string_view, PayGoods>> table = {
      {"gold10", Gold(100)},
      {"gold20", Gold(660)},
      {"gold30", Gold(2400)},
      {"gold40", Gold(4200)},
      {"gold50", Gold(3000)},
      {"gold60", Gold(16000)},
      {"gold70", Gold(36000)},
      {"diamond10", Diamonds(15)},
      {"diamond20", Diamonds(90)},
      {"diamond30", Diamonds(200)},
      {"stamina110", Stamina(100)},
      {"stamina120", Stamina(20)},
      {"stamina130", Stamina(50)},
      {"stamina140", Stamina(110)},
      {"stamina100", Right(PayGoodsKind::InfiniteStamina)},
      {"stamina200", Right(PayGoodsKind::InfiniteStamina)},
      {"ad20", AdTickets(19)},
      {"ad30", AdTickets(99)},
      {"ad40", AdTickets(199)},
      {"ad50", AdTickets(200)},
      {"ad60", AdTickets(100)},
      // Stamina before the tickets: two popups in this order.
      {"ad70", Counted({{kStaminaItemId, 120}, {kAdTicketItemId, 120}})},
      {"ad80", AdTickets(50)},
      {"ad90", AdTickets(110)},
      {"fullStamina10", Right(PayGoodsKind::Unlimited)},
      {"fullStamina20", Right(PayGoodsKind::Unlimited)},
      {"fullStamina30", Right(PayGoodsKind::Unlimited)},
      {"gift10", {PayGoodsKind::SuperGift, {}, ResChangeLocation::SuperGift}},
      {"gift20", {PayGoodsKind::SuperGift, {}, ResChangeLocation::SuperGift}},
      {"levelAward10", Right(PayGoodsKind::LevelAwardPass)},
      {kSubscriptionProductId, Right(PayGoodsKind::DoubleExp)},
  };
  return table;
}

}  // namespace

// Scans in table order with exact, case-sensitive comparison. For example, "gold20" gives kind
// Counted with the single entry 10000001 x 660, while "gold" or "Gold20" gives nothing.
std::optional<PayGoods> FindPayGoods(std::string_view productId) {
  for (const auto& [id, goods] : GoodsTable())
    if (id == productId) return goods;
  return std::nullopt;
}

}  // namespace vh
