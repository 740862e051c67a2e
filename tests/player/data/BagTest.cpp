// The bag: routing of additions, counts, unique states, and the avatar and name of the record.
#include <gtest/gtest.h>

#include "platform/data/JsonMapper.h"
#include "player/data/BagManager.h"
#include "player/data/PlayerData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/PlayerTestWorld.h"

namespace {

using vh::BagManager;
using vh::BagState;
using vh::ItemType;

// The two references are bound to objects inside world, so world must stay declared above them.
struct BagTest : ::testing::Test {
  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::PlayerTestWorld world;
  BagManager& bag = world.bag();
  vh::PlayerData& record = world.record();
};

// Fixed ids never reach the item map here; each one changes a field of the record under its own
// rules. Gold is refused with a log line, a spend above the balance is refused, and experience
// cannot be taken away.
TEST_F(BagTest, AddItemRoutesEachFixedIdToItsField) {
  record.gold = 5;
  record.diamond = 3;
  record.stamina = 1.5f;
  EXPECT_FALSE(bag.AddItem(BagManager::FixedItemId_Gold, 10));
  EXPECT_EQ(record.gold, 5u);
  EXPECT_TRUE(log.Contains("Do not use this function to add gold coins!!!"));

  EXPECT_TRUE(bag.AddItem(BagManager::FixedItemId_Stamina, 2));
  // Stamina is a float but the count is whole: 1.5 + 2 gives 3.5, which reads as 3.
  EXPECT_EQ(bag.GetItemCount(BagManager::FixedItemId_Stamina), 3);
  EXPECT_FALSE(bag.AddItem(BagManager::FixedItemId_Stamina, -9));
  EXPECT_TRUE(bag.AddItem(BagManager::FixedItemId_AdTicket, 2));
  EXPECT_EQ(bag.GetItemCount(BagManager::FixedItemId_AdTicket), 2);
  // Level 1 takes 100 experience, so 150 raises the level to 2 and leaves 50 in the bar.
  EXPECT_TRUE(bag.AddItem(BagManager::FixedItemId_Exp, 150));
  EXPECT_EQ(record.level, 2u);
  EXPECT_EQ(bag.GetItemCount(BagManager::FixedItemId_Exp), 50);
  // A negative amount reports success for experience but changes nothing, unlike stamina, hints
  // and diamonds, where an uncovered spend returns false.
  EXPECT_TRUE(bag.AddItem(BagManager::FixedItemId_Exp, -10));
  EXPECT_EQ(record.exp, 50u);
  EXPECT_FALSE(bag.AddItem(BagManager::FixedItemId_Hint, -1));
  EXPECT_TRUE(bag.AddItem(BagManager::FixedItemId_Hint, 4));
  EXPECT_EQ(bag.GetItemCount(BagManager::FixedItemId_Hint), 4);

  EXPECT_FALSE(bag.AddItem(BagManager::FixedItemId_Diamond, -5));
  EXPECT_EQ(record.diamond, 3u);
  EXPECT_TRUE(bag.AddItem(BagManager::FixedItemId_Diamond, 5));
  EXPECT_TRUE(bag.AddItem(BagManager::FixedItemId_Diamond, -5));
  EXPECT_EQ(bag.GetItemCount(BagManager::FixedItemId_Diamond), 3);
  EXPECT_EQ(bag.GetItemCount(BagManager::FixedItemId_Gold), 5);
}

// A spend larger than the count is refused whole, with no partial take and no dirty mark. Adding 0
// is still a change: it creates the entry with count 0 and marks the record.
TEST_F(BagTest, CountedItemsLiveInTheItemMap) {
  record.itemMap[20001] = 1;
  record.ClearDirty();
  EXPECT_FALSE(bag.AddItem(20001, -2));
  EXPECT_EQ(record.itemMap.at(20001), 1);
  EXPECT_FALSE(record.IsDirty());
  EXPECT_TRUE(bag.AddItem(40001, 0));
  EXPECT_EQ(record.itemMap.at(40001), 0);
  EXPECT_TRUE(record.IsDirty());
  EXPECT_TRUE(bag.AddItem(20001, -1));
  EXPECT_EQ(bag.GetItemCount(20001), 0);
  EXPECT_EQ(bag.GetItemCount(55555), 0);
  EXPECT_TRUE(bag.AddItem(55555, 2));  // no row: still counted
  EXPECT_EQ(bag.GetItemCount(55555), 2);
}

// For unique items the map holds a state instead of a count, and only when it differs from the
// state the item's row starts with. A missing entry therefore means the row's own state.
TEST_F(BagTest, UniqueItemsStoreAStateThatDiffersFromTheirRow) {
  // 30001: unique, starts NoAdUnlock; 30002: unique, starts NoPurchase.
  EXPECT_EQ(bag.GetItemState(30001), BagState::NoAdUnlock);
  // The unlimited ticket changes only how the state is read: NoAdUnlock shows as NoPurchase while
  // the flag is on and comes back once it is off.
  record.infiniteAdTicket = true;
  EXPECT_EQ(bag.GetItemState(30001), BagState::NoPurchase);
  record.infiniteAdTicket = false;

  // A unique item cannot be owned three times, so the count is logged as an error, yet the item
  // still ends up Purchased.
  EXPECT_TRUE(bag.AddItem(30001, 3));
  EXPECT_EQ(bag.GetItemState(30001), BagState::Purchased);
  EXPECT_TRUE(log.Contains("Item State error:30001 count:3"));

  record.ClearDirty();
  // Going back to the row's starting state erases the entry instead of storing it, and that
  // removal has to mark the record.
  EXPECT_TRUE(bag.SetItemState(30001, BagState::NoAdUnlock));
  EXPECT_FALSE(record.itemMap.contains(30001));
  EXPECT_TRUE(record.IsDirty());
  EXPECT_EQ(bag.GetItemState(30001), BagState::NoAdUnlock);

  record.ClearDirty();
  // NotExist also means no entry. With nothing stored the call succeeds without marking; after a
  // purchase it removes the stored state.
  EXPECT_TRUE(bag.SetItemState(30002, BagState::NotExist));
  EXPECT_FALSE(record.IsDirty());
  EXPECT_TRUE(bag.SetItemState(30002, BagState::Purchased));
  EXPECT_TRUE(bag.SetItemState(30002, BagState::NotExist));
  EXPECT_FALSE(record.itemMap.contains(30002));

  record.itemMap[30002] = 7;  // a stored value outside the states
  // The fallback is NoAdUnlock itself, not the row's starting state, which for 30002 is
  // NoPurchase.
  EXPECT_EQ(bag.GetItemState(30002), BagState::NoAdUnlock);

  EXPECT_FALSE(bag.SetItemState(20001, BagState::Purchased));
  EXPECT_TRUE(log.Contains("Item is Not unique: 20001"));
  EXPECT_EQ(bag.GetItemState(20001), BagState::NotExist);
  EXPECT_EQ(bag.GetItemState(99999), BagState::NotExist);
}

// Ghost ids are recognised without an item list, so the type lookup answers Ghost while the list
// for that type is null. Callers must check the list pointer before using it.
TEST_F(BagTest, TypesRowsAndRawData) {
  EXPECT_EQ(bag.GetItemTypeById(9998), ItemType::Ghost);
  EXPECT_EQ(bag.GetItemTypeById(1), ItemType::Ghost);
  EXPECT_EQ(bag.GetItemTypeById(9999), ItemType::Error);
  EXPECT_EQ(bag.GetItemTypeById(20001), ItemType::CustomData);
  EXPECT_EQ(bag.GetItemTypeById(10000002), ItemType::Stamina);
  ASSERT_NE(bag.GetItemListByType(ItemType::Avatar), nullptr);
  EXPECT_EQ(bag.GetItemListByType(ItemType::Avatar)->size(), 9u);
  EXPECT_EQ(bag.GetItemListByType(ItemType::Ghost), nullptr);
  EXPECT_EQ(bag.GetItemTypeIconById(99999), nullptr);

  // Raw data can be set only for a known item; an item that never had any reads as 0.
  EXPECT_FALSE(bag.SetItemRawData(99999, 5));
  EXPECT_TRUE(bag.SetItemRawData(20001, 0x15));
  EXPECT_EQ(bag.GetItemRawData(20001), 0x15);
  EXPECT_EQ(bag.GetItemRawData(40001), 0);
}

// SetItem picks the slot from the item's row and returns what the slot held before. The first hat
// returns 0, and head 10002 returns the old head 10001.
TEST_F(BagTest, AvatarRecordSlots) {
  vh::AvatarIconData icon;
  EXPECT_EQ(engine::JsonMapper::ToJson(icon), R"({"Head":10001,"Hat":0,"Body":12001,"Prop":0,"BG":14001})");
  EXPECT_EQ(icon.SetItem(11001), 0u);
  EXPECT_EQ(icon.Hat, 11001u);
  EXPECT_EQ(icon.SetItem(15001), 14001u);  // sub-type 7: nothing changes, the background answers
  // An id without a row returns 0, which looks the same as filling an empty slot, so the return
  // value alone does not show that the item was put on.
  EXPECT_EQ(icon.SetItem(77777), 0u);
  EXPECT_EQ(icon.SetItem(10002), 10001u);
  // A slot number outside the five fields answers with the background, for the current icon and
  // for the defaults alike.
  EXPECT_EQ(icon.GetItem(9), 14001u);
  EXPECT_EQ(vh::AvatarIconData::GetDefaultItem(9), 14001u);
  EXPECT_EQ(vh::AvatarIconData::GetDefaultItem(2), 12001u);
  icon.SetItem(13001, 3);
  icon.SetItem(1, 5);
  EXPECT_TRUE(icon.CheckItemInIcon(13001));
  EXPECT_FALSE(icon.CheckItemInIcon(1));
  vh::AvatarIconData copy(icon);
  EXPECT_TRUE(copy.Equal(icon));
  EXPECT_FALSE(copy.Equal(vh::AvatarIconData()));
}

// Reading the avatar can write: when the record holds no usable icon text, GetIcon builds the
// default, stores its JSON and marks the record dirty.
TEST_F(BagTest, TheRecordsAvatarDefaultsAndIsWrittenBack) {
  record.ClearDirty();
  const vh::AvatarIconData& icon = record.GetIcon();
  EXPECT_EQ(icon.Head, 10001u);
  EXPECT_EQ(icon.BG, 14001u);
  EXPECT_EQ(record.icon, R"({"Head":10001,"Hat":0,"Body":12001,"Prop":0,"BG":14001})");
  EXPECT_TRUE(record.IsDirty());

  EXPECT_EQ(record.SetIcon(11001), 0u);
  EXPECT_EQ(record.icon, R"({"Head":10001,"Hat":11001,"Body":12001,"Prop":0,"BG":14001})");

  // Text that does not parse is replaced by the default avatar instead of failing the load.
  vh::PlayerData damaged;
  damaged.icon = "{not json";
  EXPECT_EQ(damaged.GetIcon().Body, 12001u);
  EXPECT_EQ(damaged.icon, R"({"Head":10001,"Hat":0,"Body":12001,"Prop":0,"BG":14001})");

  vh::PlayerData saved;
  saved.icon = R"({"Head":10002,"Hat":11001,"Body":12001,"Prop":0,"BG":14001})";
  // SetIcon runs here before any GetIcon, so it must read the saved text itself. Starting from
  // defaults would lose head 10002 and return 0 instead of the hat already worn.
  EXPECT_EQ(saved.SetIcon(11001), 11001u);
  EXPECT_EQ(saved.GetIcon().Head, 10002u);
}

// An empty name is ignored, so it can neither mark the record nor hide the default text.
TEST_F(BagTest, NicknameFallsBackToTheDefaultText) {
  EXPECT_EQ(record.GetNickname(), "Hollow Walker");
  record.ClearDirty();
  record.SetNickname("");
  EXPECT_FALSE(record.IsDirty());
  record.SetNickname("Ada");
  EXPECT_TRUE(record.IsDirty());
  EXPECT_EQ(record.GetNickname(), "Ada");
}

}  // namespace
