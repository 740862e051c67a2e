// The level award window over its demo templates: row states, claims and their bits, the bar.
#include <gtest/gtest.h>

#include "core/switch/ServiceProvider.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "player/data/BagManager.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/levelaward/LevelAwardManager.h"
#include "player/levelaward/PlayerLevelAwardItem.h"
#include "player/levelaward/PlayerLevelAwardWindow.h"
#include "tests/support/playerwindows/PlayerWindowWorld.h"

namespace {

using State = vh::PlayerLevelAwardItem::PlayerLevelAwardState;
using vhtest::PlayerWindowWorld;

// Levels 1 to 6, each with its claim-bit item 5000N, normal package 20N and token package
// 30N; level 7's item 59999 has no item row.
nlohmann::ordered_json Tables() {
  nlohmann::ordered_json tables = PlayerWindowWorld::DefaultTables();
  nlohmann::ordered_json sheet = nlohmann::ordered_json::object();
  for (int level = 1; level <= 7; ++level) {
    // The claim bits are kept as raw data of this item, so level 7, whose item gets no row below,
    // has nowhere to store them.
    const int item = level == 7 ? 59999 : 50000 + level;
    // PackageId is written as a number and VipPackageId as text, so a row has to read both forms:
    // level 2 must deliver "202" and "302".
    sheet[std::to_string(level)] = {{"Level", level},          {"ItemId", item},       {"PackageId", 200 + level},
                                    {"Icon", "AwardGold"},     {"ShowCount", "x" + std::to_string(10 * level)},
                                    {"VipPackageId", std::to_string(300 + level)}, {"VipIcon", "AwardGem"},
                                    {"VipShowCount", "x" + std::to_string(level)}};
    if (level < 7) {
      // A copy of an existing row fills the other columns, so only the id has to be set.
      nlohmann::ordered_json row = tables["Item"]["Item"]["20001"];
      row["ItemId"] = item;
      tables["Item"]["Item"][std::to_string(item)] = row;
    }
    // The amounts grow with the level, so a payout from the wrong row shows up. Level 2 pays 20 of
    // item 10000001 in the normal package and 2 of item 10000006 in the token package, in line
    // with its labels x20 and x2.
    tables["Item"]["Package"][std::to_string(200 + level)] = {{{"Itemid", 10000001}, {"Count", 10 * level}}};
    tables["Item"]["Package"][std::to_string(300 + level)] = {{{"Itemid", 10000006}, {"Count", level}}};
  }
  tables["Table"]["PlayerLevelAward"] = sheet;
  // The experience needed at each level. Level 6 needs 0, which the bar must not use as a divisor.
  tables["Table"]["PlayerLevel"] = {{"1", {{"Exp", 100}}}, {"2", {{"Exp", 200}}}, {"3", {{"Exp", 300}}},
                                    {"4", {{"Exp", 400}}}, {"5", {{"Exp", 500}}}, {"6", {{"Exp", 0}}}};
  return tables;
}

// Opens the award window over the tables and gives access to its rows and claim bits. Bit value 1
// marks the normal award as taken and 2 the token award, so 3 means both. Tests set level, pass
// and bits before calling Open, because the rows show the state found then; a later change to the
// record is followed by RefreshRows.
class LevelAwardTest : public ::testing::Test {
 protected:
  vh::PlayerLevelAwardWindow* Open() {
    engine::GameObject* window = world.Open(vh::PlayerLevelAwardWindow::kWindowName, vh::PlayerLevelAwardWindow::kUIGroup);
    return window ? window->GetComponent<vh::PlayerLevelAwardWindow>() : nullptr;
  }
  // Rows follow the levels from index 0, so level 3 is index 2. Past the last row it gives null,
  // which the tests do not check for, so they must ask for rows that exist. The row still belongs
  // to the window and must not be used after the window is destroyed.
  vh::PlayerLevelAwardItem* Row(vh::PlayerLevelAwardWindow* window, std::size_t index) {
    return index < window->rows().size() ? window->rows()[index].get() : nullptr;
  }
  std::int32_t Bits(int level) { return world.players().bag().GetItemRawData(50000 + level); }
  // A failed ASSERT_TRUE returns from this helper and not from the test that called it, so the
  // test would record the failure and run on.
  void SetBits(int level, std::int32_t bits) { ASSERT_TRUE(world.players().bag().SetItemRawData(50000 + level, bits)); }
  void TapNormal(vh::PlayerLevelAwardItem* row) { world.Tap(row->GetAwardButton->gameObject()); }
  void TapVip(vh::PlayerLevelAwardItem* row) { world.Tap(row->VipGetAwardButton->gameObject()); }

  PlayerWindowWorld world{Tables()};
};

TEST_F(LevelAwardTest, RowsShowTheirStatesByLevelPassAndBits) {
  world.record().level = 5;
  // Level 3 has only its normal award taken and level 4 has both, yet the normal side must read as
  // received in both rows.
  SetBits(3, 1);
  SetBits(4, 3);
  vh::PlayerLevelAwardWindow* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->rows().size(), 7u);
  struct Case {
    int level;
    State normal;
    int normalText;
  };
  // Level 5 is the player's own level and is already open, so 6 is the first locked one. Text 1225
  // goes with unlocked, 1217 with received and 1304 with locked.
  for (const Case& c : {Case{1, State::Unlocked, 1225}, Case{3, State::Received, 1217}, Case{4, State::Received, 1217},
                        Case{5, State::Unlocked, 1225}, Case{6, State::Locked, 1304}}) {
    vh::PlayerLevelAwardItem* row = Row(window, static_cast<std::size_t>(c.level - 1));
    EXPECT_EQ(row->normalState(), c.normal) << "level " << c.level;
    EXPECT_EQ(row->GetAwardText->TextId(), c.normalText) << "level " << c.level;
    // Without the pass the token side is locked whatever the bits say: level 4 has its token bit
    // set and still does not show as received.
    EXPECT_EQ(row->vipState(), State::Locked) << "no pass, level " << c.level;
    EXPECT_EQ(row->VipGetAwardText->TextId(), 1304);
    EXPECT_EQ(row->PlayerLevelText->text(), std::to_string(c.level));
  }
  EXPECT_EQ(Row(window, 1)->GetAwardCount->text(), "x20");
  EXPECT_EQ(Row(window, 1)->VipGetAwardCount->text(), "x2");
  // The colour arrays are indexed by state: 0 for locked, 1 for unlocked and 2 for received.
  EXPECT_TRUE(Row(window, 0)->GetAwardImage->color() == Row(window, 0)->ButtonStateColor[1]);
  EXPECT_TRUE(Row(window, 5)->GetAwardImage->color() == Row(window, 5)->ButtonStateColor[0]);
  EXPECT_TRUE(Row(window, 2)->GetAwardText->mTextUI->color() == Row(window, 2)->ButtonTextColor[2]);
}

TEST(LevelAwardClaimTest, EachClaimAddsItsOwnBitAndBooksItsPackageOnce) {
  struct Case {
    const char* name;
    bool pass;
    std::int32_t bitsBefore;
    bool vip;
    std::int32_t bitsAfter;
    std::size_t deliveries;
  };
  // A claim adds its bit to those already stored: with 2 stored, a normal claim gives 2 + 1 = 3.
  // Writing a plain 1 would wipe the token bit and offer that award again. The second case repeats
  // this without the pass, where the token side looks locked but its bit must still survive.
  const Case cases[] = {
      {"pass, token taken, normal claim", true, 2, false, 3, 1},
      {"no pass, token bit from before, normal claim keeps it", false, 2, false, 3, 1},
      {"pass, nothing taken, token claim", true, 0, true, 2, 1},
      {"pass, normal taken, token claim", true, 1, true, 3, 1},
      {"no pass, token claim does nothing", false, 0, true, 0, 0},
      {"normal taken, second normal tap does nothing", true, 1, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerWindowWorld local{Tables()};
    // Level 3 puts the player beyond level 2, whose row is index 1 and whose bits are in item
    // 50002, so the level never blocks a claim here.
    local.record().level = 3;
    local.record().hollowToken = c.pass;
    ASSERT_TRUE(local.players().bag().SetItemRawData(50002, c.bitsBefore));
    engine::GameObject* object = local.Open(vh::PlayerLevelAwardWindow::kWindowName, vh::PlayerLevelAwardWindow::kUIGroup);
    ASSERT_NE(object, nullptr);
    vh::PlayerLevelAwardItem* row = object->GetComponent<vh::PlayerLevelAwardWindow>()->rows()[1].get();
    // Both balances are read because a claim must raise one and leave the other alone: 20 gold for
    // the normal award, 2 diamonds for the token award.
    const std::uint32_t gold = local.record().gold;
    const std::uint32_t gems = local.record().diamond;
    local.Tap((c.vip ? row->VipGetAwardButton : row->GetAwardButton)->gameObject());
    EXPECT_EQ(local.players().bag().GetItemRawData(50002), c.bitsAfter);
    ASSERT_EQ(local.awards().deliveries().size(), c.deliveries);
    // The checks below read the first delivery, which does not exist when the tap was turned down.
    if (c.deliveries == 0) continue;
    const auto& delivery = local.awards().deliveries()[0];
    EXPECT_EQ(delivery.packageId, c.vip ? "302" : "202");
    EXPECT_EQ(delivery.popups[0].place, vh::ResChangeLocation::PlayerLevelAward);
    EXPECT_EQ(local.record().gold, gold + (c.vip ? 0 : 20));
    EXPECT_EQ(local.record().diamond, gems + (c.vip ? 2 : 0));
    EXPECT_EQ((c.vip ? row->vipState() : row->normalState()), State::Received);
    EXPECT_EQ((c.vip ? row->VipGetAwardText : row->GetAwardText)->TextId(), 1217);
    // The popups of the first claim have not been closed yet, so the row must refuse the second
    // tap from the moment the award is booked.
    local.Tap((c.vip ? row->VipGetAwardButton : row->GetAwardButton)->gameObject());
    EXPECT_EQ(local.awards().deliveries().size(), 1u) << "a received award is not claimed again";
  }
}

TEST_F(LevelAwardTest, ARowWhoseItemCannotHoldTheBitsIsNeverClaimable) {
  // Level 9 with the pass would open both sides of level 7, so the lock has to come from the
  // missing item. Were the row claimable, no bit could record the claim and the award could be
  // taken again.
  world.record().level = 9;
  world.record().hollowToken = true;
  vh::PlayerLevelAwardWindow* window = Open();
  ASSERT_NE(window, nullptr);
  vh::PlayerLevelAwardItem* row = Row(window, 6);
  EXPECT_EQ(row->normalState(), State::Locked);
  EXPECT_EQ(row->vipState(), State::Locked);
  EXPECT_TRUE(world.log().Contains("PlayerLevelAward level 7: item 59999 cannot hold the claim bits"));
  TapNormal(row);
  TapVip(row);
  EXPECT_TRUE(world.awards().deliveries().empty());
}

TEST(LevelAwardBarTest, TheBarShowsTheCurrentNeedAndAZeroNeedGivesAnEmptyBar) {
  struct Case {
    std::uint32_t level, exp;
    const char* text;
    float bar;
  };
  // 50 of the 200 needed at level 2 fills a quarter of the bar. At level 6 the division would be
  // 30 / 0, so the need of 0 has to be caught and shown as an empty bar.
  for (const Case& c : {Case{2, 50, "50/200", 0.25f}, Case{6, 30, "30/0", 0.0f}}) {
    PlayerWindowWorld local{Tables()};
    local.record().level = c.level;
    local.record().exp = c.exp;
    engine::GameObject* object = local.Open(vh::PlayerLevelAwardWindow::kWindowName, vh::PlayerLevelAwardWindow::kUIGroup);
    ASSERT_NE(object, nullptr);
    auto* window = object->GetComponent<vh::PlayerLevelAwardWindow>();
    EXPECT_EQ(window->ExpText->text(), c.text);
    EXPECT_EQ(window->LevelText->text(), std::to_string(c.level));
    EXPECT_FLOAT_EQ(window->ExpSlider->value(), c.bar);
  }
}

TEST_F(LevelAwardTest, TokenButtonsOfReachedLevelsUnlockWhenThePassArrives) {
  world.record().level = 2;
  vh::PlayerLevelAwardWindow* window = Open();
  ASSERT_NE(window, nullptr);
  // This row is level 2, which the player has reached, so it is the missing pass that locks it.
  ASSERT_EQ(Row(window, 1)->vipState(), State::Locked);
  world.record().hollowToken = true;
  // Brings the new pass to rows that are already on show. The pass does not lift the level limit,
  // so level 3 stays locked for a player at level 2.
  window->RefreshRows();
  EXPECT_EQ(Row(window, 0)->vipState(), State::Unlocked);
  EXPECT_EQ(Row(window, 1)->VipGetAwardText->TextId(), 1225);
  EXPECT_EQ(Row(window, 2)->vipState(), State::Locked);
}

TEST_F(LevelAwardTest, ALevelUpToALevelWithAnAwardOpensTheWindowThroughTheManager) {
  engine::GameObject* host = engine::GameObject::Create("LevelAward");
  // The manager has to be set up before the experience is added, so that it can react to the
  // level-up; Release at the end of the test pairs with this call.
  host->AddComponent<vh::LevelAwardManager>()->Initial();
  world.record().level = 1;
  world.record().exp = 0;
  // Level 1 needs 100, so 150 gives one level and leaves 50, short of the 200 needed at level 2.
  // The result is the number of levels gained.
  EXPECT_EQ(world.players().player().AddExp(150), 1u);
  world.game().Step();
  engine::GameObject* opened = world.Window(vh::PlayerLevelAwardWindow::kWindowName);
  ASSERT_NE(opened, nullptr);
  // The first window has to be gone before the delayed one is tested, or the lookup below would
  // find it.
  engine::Destroy(opened);
  world.game().Step();
  vh::PlayerLevelAwardWindow::DelayShow(2.0f);
  // 1.5 s is still inside the 2 s delay; the next second brings the total to 2.5 s and the window
  // must be there.
  world.game().StepSeconds(1.5);
  EXPECT_EQ(world.Window(vh::PlayerLevelAwardWindow::kWindowName), nullptr);
  world.game().StepSeconds(1.0);
  EXPECT_NE(world.Window(vh::PlayerLevelAwardWindow::kWindowName), nullptr);
  // The sheet has rows for levels 1 to 7, so 6 has an award and 8 has none.
  EXPECT_TRUE(vh::PlayerLevelAwardWindow::HasLevelAward(6));
  EXPECT_FALSE(vh::PlayerLevelAwardWindow::HasLevelAward(8));
  host->GetComponent<vh::LevelAwardManager>()->Release();
}

}  // namespace
