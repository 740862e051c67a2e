#pragma once
// Knows the item sheet, answers counts and states of item ids from the current player's
// record and routes additions to the record field each id stands for: ids 1 .. 9998 are
// ghosts, six fixed ids are currencies and counters, every other id lives in the item map.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "player/data/BagTemplateItem.h"
#include "player/data/ItemType.h"

namespace engine {
class Sprite;
}

namespace vh {

class PlayerData;

class BagManager : public Singleton<BagManager>, public IManagerBase {
 public:
  static constexpr std::uint32_t FixedItemId_Gold = 10000001;
  static constexpr std::uint32_t FixedItemId_Stamina = 10000002;
  static constexpr std::uint32_t FixedItemId_AdTicket = 10000003;
  static constexpr std::uint32_t FixedItemId_Exp = 10000004;
  static constexpr std::uint32_t FixedItemId_Hint = 10000005;
  static constexpr std::uint32_t FixedItemId_Diamond = 10000006;
  static constexpr std::uint32_t LastGhostId = 9998;

  // Reads sheet "Item" of table "Item"; a later row with an id already seen replaces it.
  void Initial() override;
  void Release() override {}

  const BagTemplateItem* GetItem(std::uint32_t id) const;
  const std::vector<const BagTemplateItem*>* GetItemListByType(ItemType type) const;
  ItemType GetItemTypeById(std::uint32_t id) const;
  // Made once per id, then taken from the cache.
  std::shared_ptr<const engine::Sprite> GetItemTypeIconById(std::uint32_t id);

  std::int32_t GetItemCount(std::uint32_t id) const;
  bool AddItem(std::uint32_t id, std::int32_t count);
  BagState GetItemState(std::uint32_t id) const;
  bool SetItemState(std::uint32_t id, BagState state);
  std::int32_t GetItemRawData(std::uint32_t id) const;
  bool SetItemRawData(std::uint32_t id, std::int32_t value);

 private:
  void AddItem(const BagTemplateItem& item);
  bool AddCounted(PlayerData& record, std::uint32_t id, std::int32_t count);

  std::map<std::uint32_t, BagTemplateItem> mItems;
  std::map<ItemType, std::vector<const BagTemplateItem*>> mItemsByType;
  std::map<std::uint32_t, std::shared_ptr<const engine::Sprite>> mIcons;
};

}  // namespace vh
