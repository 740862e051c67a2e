/*
 * Turns a delivered product id into changes to the player's record. The goods are looked up first,
 * then rights are written straight to the record, and whatever item entries remain go to the award
 * pipeline as one package. If no pipeline is installed, the entries are added directly. The super
 * gift fills in its entries on the way, so it must be handled before the check for empty entries.
 */
#include "player/pay/PayGoodsBooking.h"

#include <charconv>
#include <optional>
#include <vector>

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/switch/ServiceProvider.h"
#include "platform/log/Debug.h"
#include "player/award/IAwardPipeline.h"
#include "player/data/BagManager.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/pay/IAchievementFinisher.h"
#include "player/pay/PayGoods.h"
#include "scene/services/GhostCheck.h"

namespace vh {
namespace {

using engine::Debug;

// The whole text must be a decimal number that fits 32 bits: "120" gives 120, while "", "12a",
// "+5" and "3000000000" give nothing.
std::optional<std::int32_t> Number(const std::string& text) {
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The three rights are set before the settings are read, so missing settings cost only the
// achievements and the ghost.
void GrantUnlimited(PlayerData& record) {
  record.SetInfiniteAdTicket();
  record.SetInfiniteStamina();
  record.SetDoubleGold();
  const GameSetting* setting = GameSetting::GetSingleton();
  if (!setting) return;
  for (std::int32_t id : setting->AchievementWhenInfiniteAdTicket()) IAchievementFinisher::FinishAchievement(id);
  const std::vector<std::string>& ghosts = setting->GhostWhenAdEnough();
  // Just the first listed ghost is granted, and one already found is not reported again.
  if (ghosts.empty() || GhostCheck::CheckIsFound(ghosts[0])) return;
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnFindGhost(ghosts[0]);
}

// The bag items go in at once; stamina and gold become entries.
void AddSuperGift(std::vector<PayGoodsEntry>& entries) {
  const GameSetting* setting = GameSetting::GetSingleton();
  std::vector<std::int32_t> values;
  // Text that is not a number becomes 0 instead of being dropped, so later values keep their
  // positions: "7", "2", "x", "500" reads as 7, 2, 0, 500.
  if (setting)
    for (const std::string& text : setting->SuperGiftItemId()) values.push_back(Number(text).value_or(0));
  if (values.size() < 4) {
    Debug::LogError("SuperGiftItemId needs an item id, its count, stamina and gold.");
    return;
  }
  // With the values 7, 2, 30, 500, two of item 7 go into the bag here, and the entries become
  // stamina 30, then gold 500.
  if (BagManager* bag = BagManager::GetSingleton()) static_cast<void>(bag->AddItem(static_cast<std::uint32_t>(values[0]), values[1]));
  entries.push_back({kStaminaItemId, values[2]});
  entries.push_back({kGoldItemId, values[3]});
}

// Without a pipeline the goods are still booked, without popups.
void BookWithoutPopups(const std::vector<PayGoodsEntry>& entries, Player& player, ResChangeLocation location) {
  Debug::LogWarning("No award pipeline: the goods are booked without popups.");
  BagManager* bag = BagManager::GetSingleton();
  // Gold goes through the player together with its location; other items go to the bag and are
  // skipped when there is no bag.
  for (const PayGoodsEntry& entry : entries) {
    if (entry.itemId == kGoldItemId) {
      static_cast<void>(player.AddGold(entry.count, location));
    } else if (bag) {
      static_cast<void>(bag->AddItem(entry.itemId, entry.count));
    }
  }
}

}  // namespace

// Also returns false, without a log, when the player has no record. The id is checked first, so an
// unknown one is logged even then.
bool BookPayGoods(const std::string& productId, Player& player) {
  std::optional<PayGoods> goods = FindPayGoods(productId);
  PlayerData* record = player.PlayerData();
  if (!goods) {
    Debug::LogError("Unknown PayId:" + productId);
    return false;
  }
  if (!record) return false;
  switch (goods->kind) {
    case PayGoodsKind::Counted:
      break;
    case PayGoodsKind::InfiniteStamina:
      record->SetInfiniteStamina();
      break;
    case PayGoodsKind::Unlimited:
      GrantUnlimited(*record);
      break;
    case PayGoodsKind::SuperGift:
      // Appends to this call's own copy of the goods, which is then booked like a counted product.
      AddSuperGift(goods->entries);
      break;
    case PayGoodsKind::LevelAwardPass:
      record->SetHollowToken(true);
      break;
    case PayGoodsKind::DoubleExp:
      record->SetDoubleExp(true);
      break;
  }
  // Products made only of rights are finished here, so no empty package reaches the pipeline.
  if (goods->entries.empty()) return true;
  IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get();
  if (!pipeline) {
    BookWithoutPopups(goods->entries, player, goods->location);
    return true;
  }
  AwardPackage package;
  // Entries are added in table order, which sets the popup order: for "ad70", 120 stamina and then
  // 120 ad tickets.
  for (const PayGoodsEntry& entry : goods->entries) package.Add(entry.itemId, entry.count);
  pipeline->ShowAndAddAwardToPlayerDataByClass(std::move(package), goods->location);
  return true;
}

}  // namespace vh
