/*
 * Loads the item sheet into a map by id plus lists by type, and answers or changes what the
 * current player holds. The record is fetched anew on each call, so a change of player takes
 * effect at once. Fixed ids lead to their own record fields, while other ids share itemMap, where
 * a unique item stores its state and the rest store a count.
 */
#include "player/data/BagManager.h"

#include <string>

#include "core/config/TableManager.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/data/PlayerText.h"
#include "ui/screen/UIUtility.h"

namespace vh {

void BagManager::Initial() {
  // Both containers are emptied together, because the type lists hold pointers into mItems.
  mItems.clear();
  mItemsByType.clear();
  TableManager* tables = TableManager::GetSingleton();
  engine::JsonData* sheet = tables ? tables->GetSheet("Item", "Item") : nullptr;
  if (!sheet || !sheet->IsObject()) {
    engine::Debug::LogError("The item sheet Item/Item is missing.");
    return;
  }
  for (std::size_t i = 0; i < sheet->Count(); ++i) AddItem(BagTemplateItem::FromRow(sheet->At(i)));
}

void BagManager::AddItem(const BagTemplateItem& item) {
  auto known = mItems.find(item.ItemId);
  if (known != mItems.end()) {
    // The old row must leave its list before the overwrite, while its old Type is still known. An
    // id whose Type changes from 10 to 11 thus moves to the other list instead of standing in
    // both.
    std::erase(mItemsByType[static_cast<ItemType>(known->second.Type)], &known->second);
    known->second = item;
  } else {
    known = mItems.emplace(item.ItemId, item).first;
  }
  // std::map never moves its nodes on insertion, so this pointer stays valid while further rows
  // are added.
  mItemsByType[static_cast<ItemType>(item.Type)].push_back(&known->second);
}

const BagTemplateItem* BagManager::GetItem(std::uint32_t id) const {
  auto found = mItems.find(id);
  return found == mItems.end() ? nullptr : &found->second;
}

const std::vector<const BagTemplateItem*>* BagManager::GetItemListByType(ItemType type) const {
  auto found = mItemsByType.find(type);
  return found == mItemsByType.end() ? nullptr : &found->second;
}

ItemType BagManager::GetItemTypeById(std::uint32_t id) const {
  // Ghosts are settled by range before the sheet is asked: 9998 is a ghost even without a row,
  // while 0 and 9999 depend on theirs.
  if (id >= 1 && id <= LastGhostId) return ItemType::Ghost;
  const BagTemplateItem* item = GetItem(id);
  return item ? static_cast<ItemType>(item->Type) : ItemType::Error;
}

std::shared_ptr<const engine::Sprite> BagManager::GetItemTypeIconById(std::uint32_t id) {
  const BagTemplateItem* item = GetItem(id);
  if (!item) return nullptr;
  auto cached = mIcons.find(id);
  if (cached != mIcons.end()) return cached->second;
  std::shared_ptr<const engine::Sprite> sprite = UIUtility::CreateSprite(item->ResName, item->GroupName);
  mIcons[id] = sprite;
  return sprite;
}

std::int32_t BagManager::GetItemCount(std::uint32_t id) const {
  const PlayerData* record = CurrentRecord();
  if (!record) return 0;
  switch (id) {
    case FixedItemId_Gold: return static_cast<std::int32_t>(record->gold);
    case FixedItemId_Stamina: return record->StaminaByInt();
    case FixedItemId_AdTicket: return record->adTicket;
    case FixedItemId_Exp: return static_cast<std::int32_t>(record->exp);
    case FixedItemId_Hint: return record->hintFindout;
    case FixedItemId_Diamond: return static_cast<std::int32_t>(record->diamond);
    // For a unique item this is the stored state number, not a count; it reads 0 while the item is
    // in its sheet default, which is not stored.
    default: return GetItemRawData(id);
  }
}

bool BagManager::AddItem(std::uint32_t id, std::int32_t count) {
  PlayerData* record = CurrentRecord();
  if (!record) {
    engine::Debug::LogError("No player record to add item " + std::to_string(id) + " to.");
    return false;
  }
  switch (id) {
    case FixedItemId_Gold:
      // Gold is refused here; Player::AddGold books it and also reports the change to GameFollow.
      engine::Debug::LogError(playertext::kAddGoldThroughBag);
      return false;
    case FixedItemId_Stamina: return record->AddStamina(static_cast<float>(count));
    case FixedItemId_AdTicket: return record->AddAdTicket(count);
    case FixedItemId_Exp:
      if (count > 0) record->AddExp(static_cast<std::uint32_t>(count));
      return true;
    case FixedItemId_Hint: return record->AddHintFindout(count);
    case FixedItemId_Diamond:
      if (count >= 0) {
        record->AddDiamond(static_cast<std::uint32_t>(count));
        return true;
      }
      // Widening to 64 bits before the negation keeps the lowest count defined: -2147483648
      // becomes 2147483648, which fits the unsigned type.
      return record->DecDiamond(static_cast<std::uint32_t>(-static_cast<std::int64_t>(count)));
    default: break;
  }
  const BagTemplateItem* item = GetItem(id);
  // A unique item has a state instead of an amount, so a count other than 1 is logged and the item
  // still becomes Purchased.
  if (item && item->Unique == 1) {
    if (count != 1)
      engine::Debug::LogWarning(std::string(playertext::kItemStateError) + std::to_string(id) + " count:" +
                                std::to_string(count));
    SetItemState(id, BagState::Purchased);
    return true;
  }
  return AddCounted(*record, id, count);
}

bool BagManager::AddCounted(PlayerData& record, std::uint32_t id, std::int32_t count) {
  auto found = record.itemMap.find(id);
  std::int64_t held = found == record.itemMap.end() ? 0 : found->second;
  // The sum is formed in 64 bits, so it cannot wrap before the range test. With 5 held, -7 gives
  // -2 and is refused as a whole, while -5 stores 0 and keeps the entry.
  std::int64_t sum = held + count;
  if (sum < 0 || sum > INT32_MAX) return false;
  record.itemMap[id] = static_cast<std::int32_t>(sum);
  record.Dirty();
  return true;
}

BagState BagManager::GetItemState(std::uint32_t id) const {
  const BagTemplateItem* item = GetItem(id);
  if (!item || item->Unique != 1) return BagState::NotExist;
  const PlayerData* record = CurrentRecord();
  std::int32_t stored = GetItemRawData(id);
  // A stored state wins over the sheet, and a stored number outside 1 to 3 reads as NoAdUnlock.
  // Only when nothing or 0 is stored does UniqueData decide, and there an infinite advert ticket
  // lifts NoAdUnlock to NoPurchase.
  if (stored != 0) return stored >= 1 && stored <= 3 ? static_cast<BagState>(stored) : BagState::NoAdUnlock;
  auto initial = static_cast<BagState>(item->UniqueData);
  if (initial == BagState::NoAdUnlock && record && record->infiniteAdTicket) return BagState::NoPurchase;
  return initial;
}

bool BagManager::SetItemState(std::uint32_t id, BagState state) {
  const BagTemplateItem* item = GetItem(id);
  if (!item || item->Unique != 1) {
    engine::Debug::LogError(playertext::kItemNotUnique + std::to_string(id));
    return false;
  }
  PlayerData* record = CurrentRecord();
  if (!record) return false;
  auto found = record->itemMap.find(id);
  // The sheet default is stored as absence: with UniqueData 1, setting NoAdUnlock erases the entry
  // and setting Purchased writes 3. NotExist erases it too, after which GetItemState falls back to
  // the sheet.
  if (static_cast<std::int32_t>(state) == item->UniqueData) {
    if (found != record->itemMap.end()) record->itemMap.erase(found);
    record->Dirty();
  } else if (state == BagState::NotExist) {
    if (found != record->itemMap.end()) {
      record->itemMap.erase(found);
      record->Dirty();
    }
  } else if (found == record->itemMap.end() || found->second != static_cast<std::int32_t>(state)) {
    record->itemMap[id] = static_cast<std::int32_t>(state);
    record->Dirty();
  }
  return true;
}

std::int32_t BagManager::GetItemRawData(std::uint32_t id) const {
  const PlayerData* record = CurrentRecord();
  if (!record) return 0;
  auto found = record->itemMap.find(id);
  return found == record->itemMap.end() ? 0 : found->second;
}

// Writes straight to itemMap for an id the sheet knows; the routing, state and range rules of
// AddItem do not apply.
bool BagManager::SetItemRawData(std::uint32_t id, std::int32_t value) {
  PlayerData* record = CurrentRecord();
  if (!GetItem(id) || !record) return false;
  record->itemMap[id] = value;
  record->Dirty();
  return true;
}

}  // namespace vh
