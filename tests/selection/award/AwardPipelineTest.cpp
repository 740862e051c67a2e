/*
 * Hands award packages to the AwardManager and checks the two halves of its work: entries are
 * booked into the player record before the call returns, and the popups follow one at a time as
 * game time passes. Tests therefore read the record straight after the call and step the clock for
 * popups and the finish action. That action runs once when a sequence ends, and not at all when
 * the request is refused or the manager is destroyed midway. The last test opens the gold window
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/events/FollowBase.h"
#include "core/events/GameFollow.h"
#include "platform/data/JsonData.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "selection/award/AwardManager.h"
#include "selection/award/CommonAwardWindow.h"
#include "selection/award/GoldAwardWindow.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/windows/ItemGetWindow.h"
#include "ui/windows/WindowStack.h"

namespace {

using vh::ResChangeLocation;

// These ids are booked into fields of the record: gold, stamina and hintFindout. The small ids
// used below (1, 2, 7) are ghosts, and 40001 and 77777 are items.
constexpr std::uint32_t kGold = 10000001;
constexpr std::uint32_t kStamina = 10000002;
constexpr std::uint32_t kHint = 10000005;
constexpr const char* kPassword = "0123456789abcdef0123456789abcdef";

// Breaks on gold changes only, so stamina entries in the same package pass through undisturbed.
class ThrowingFollow : public vh::FollowBase {
 public:
  void OnGoldChange(std::string_view, ResChangeLocation, vh::OperatorType, std::uint32_t) override {
    throw std::runtime_error("gold listener broke");
  }
};

class AwardPipelineTest : public ::testing::Test {
 protected:
  vh::PlayerData& record() { return world.players().record(); }
  vh::AwardManager& awards() { return world.awards(); }

  // The finish action captures the fixture and counts its runs in finished, so a test can tell
  // "once" from "never" and "twice".
  vh::AwardPackage Package(std::initializer_list<std::pair<std::uint32_t, int>> entries, int multiple = 1) {
    vh::AwardPackage package;
    for (const auto& [id, count] : entries) package.Add(id, count);
    package.Multiple = multiple;
    package.Finished = vh::Action([this] { ++finished; });
    return package;
  }
  // The award popup on the active stack, or null.
  engine::GameObject* Popup() const {
    // Returns the first stack entry that has a window. With two sequences open, only one of their
    // popups is seen here.
    for (const auto& info : world.active()->Stack())
      if (info.mWindowInstantiate) return info.mWindowInstantiate->gameObject();
    return nullptr;
  }
  std::string PopupCount() const {
    engine::GameObject* popup = Popup();
    auto* common = popup ? popup->GetComponent<vh::CommonAwardWindow>() : nullptr;
    return common && common->MedalText ? common->MedalText->text() : std::string("<none>");
  }

  vhtest::SelectionWorld world;
  int finished = 0;
};

TEST_F(AwardPipelineTest, EveryEntryIsBookedWhenTheCallReturnsAndThePopupsFollowInTurn) {
  // Cleared so that the dirty flag checked below is the booking's own.
  world.players().record().ClearDirty();
  awards().ShowAndAddAwardToPlayerDataByClass(Package({{kGold, 100}, {kStamina, 5}}, 2), ResChangeLocation::Other);
  EXPECT_EQ(record().gold, 200u);
  EXPECT_FLOAT_EQ(record().stamina, 10.0f);
  EXPECT_TRUE(record().IsDirty());
  EXPECT_EQ(PopupCount(), "200");

  // The first popup is still up at 1.9 s and replaced by 2.1 s. Its count is 100 * 2 = 200, the
  // second's 5 * 2 = 10. The action waits until the second has closed too.
  world.game().StepSeconds(1.9);
  EXPECT_EQ(PopupCount(), "200");
  world.game().StepSeconds(0.2);
  EXPECT_EQ(PopupCount(), "10");
  EXPECT_EQ(finished, 0);
  world.game().StepSeconds(2.2);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(finished, 1);
  // The extra wait shows that nothing fires or books a second time.
  world.game().StepSeconds(3.0);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(record().gold, 200u);
}

TEST(AwardPipelineByIdTest, ByIdBooksTheTableRowOnlyForAKnownIdAndAPositiveMultiple) {
  struct Case {
    const char* name;
    const char* id;
    int multiple;
    std::uint32_t gold;
    int finishedAfter;
    const char* log;
  };
  const Case cases[] = {
      {"known id, multiple 3", "1", 3, 300, 1, nullptr},
      {"multiple 0", "1", 0, 0, 0, nullptr},
      {"negative multiple", "1", -1, 0, 0, nullptr},
      {"unknown id", "99", 1, 0, 0, "packageid not be contained! = 99"},
  };
  for (const Case& c : cases) {
    // A world for each case, so gold and windows left by one cannot reach the next. Row "1" holds
    // 100 gold, hence 300 for a multiple of 3.
    vhtest::SelectionWorld fresh;
    int runs = 0;
    fresh.awards().ShowAndAddAwardToPlayerDataByPackageId(c.id, ResChangeLocation::Other, vh::Action([&runs] { ++runs; }),
                                                          c.multiple, true);
    EXPECT_EQ(fresh.players().record().gold, c.gold) << c.name;
    fresh.game().StepSeconds(5.0);
    // Refused requests never run the action, so a caller cannot count on it for cleanup.
    EXPECT_EQ(runs, c.finishedAfter) << c.name;
    if (c.log) {
      EXPECT_TRUE(fresh.log().Contains(c.log)) << c.name;
    }
    EXPECT_TRUE(vhtest::SelectionWorld::Windows(fresh.active()).empty()) << c.name;
  }
}

TEST_F(AwardPipelineTest, AnEmptyPackageShowsNothingAndFinishesOnce) {
  awards().ShowAndAddAwardToPlayerDataByClass(Package({}), ResChangeLocation::Other);
  // Already 1 before any time has passed: with no popup to wait for, the action runs inside the
  // call.
  EXPECT_EQ(finished, 1);
  world.game().StepSeconds(3.0);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(AwardPipelineTest, GhostsGoIntoTheProgressMapAtOnceAndAnUnknownGhostIsSkipped) {
  record().ghostData["2"] = 105;
  // Ghost 1 is new and enters the map at 101, ghost 2 already has 105 and keeps it, and ghost 7 is
  // logged and left out. Both known ghosts still get a popup, the found one included.
  awards().ShowAndAddAwardToPlayerDataByClass(Package({{1, 1}, {7, 1}, {2, 1}, {kHint, 4}}), ResChangeLocation::Other);
  EXPECT_EQ(record().ghostData.at("1"), 101);
  EXPECT_EQ(record().ghostData.at("2"), 105) << "a found ghost is not booked again";
  EXPECT_FALSE(record().ghostData.contains("7"));
  EXPECT_EQ(record().hintFindout, 4);
  EXPECT_TRUE(world.log().Contains("Award ghost not in the ghost table: 7"));
  // The found popup of each ghost waits on the top stack until it is closed.
  for (const char* ghost : {"1", "2"}) {
    world.game().StepFrames(3);
    ASSERT_EQ(vhtest::SelectionWorld::Windows(world.top()), (std::vector<std::string>{"GhostUnlockWindow(Clone)"})) << ghost;
    // The hint popup must not open until both ghost popups have been closed, so the active stack
    // shows no count yet.
    EXPECT_EQ(PopupCount(), "<none>") << ghost;
    world.BackKey();
  }
  world.game().StepFrames(3);
  EXPECT_EQ(PopupCount(), "4");
  world.game().StepSeconds(2.2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(record().ghostData.at("1"), 101);
}

TEST_F(AwardPipelineTest, WithoutAutoCloseEachPopupWaitsAndAnyWayOfClosingCounts) {
  enum class Close { CloseControl, BackKey, Destroyed };
  for (Close how : {Close::CloseControl, Close::BackKey, Close::Destroyed}) {
    finished = 0;
    vh::AwardPackage package = Package({{kGold, 5}, {kStamina, 1}});
    // Only the finish action is taken from the package above. The award itself is table row "1",
    // whose popups show 100 and then 5; the last argument turns automatic closing off.
    awards().ShowAndAddAwardToPlayerDataByPackageId("1", ResChangeLocation::Other, package.Finished, 1, false);
    world.game().StepSeconds(3.0);
    ASSERT_EQ(PopupCount(), "100");
    switch (how) {
      case Close::CloseControl: world.Tap(Popup(), "Panel/Close"); break;
      case Close::BackKey: world.BackKey(); break;
      case Close::Destroyed: engine::Destroy(Popup()); break;
    }
    world.game().StepFrames(3);
    EXPECT_EQ(PopupCount(), "5") << static_cast<int>(how);
    engine::Destroy(Popup());
    world.game().StepFrames(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(finished, 1) << static_cast<int>(how);
  }
}

TEST_F(AwardPipelineTest, AnItemWithoutARowOpensTheItemPopupAndRaisesItsCount) {
  awards().ShowAndAddAwardToPlayerDataByClass(Package({{77777, 3}}), ResChangeLocation::Other);
  // An id with no item row is still booked, and it gets the ItemGetWindow in place of the common
  // award popup.
  EXPECT_EQ(record().itemMap.at(77777), 3);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_NE(Popup()->GetComponent<vh::ItemGetWindow>(), nullptr);
  world.game().StepSeconds(2.2);
  EXPECT_EQ(finished, 1);
}

TEST_F(AwardPipelineTest, AThrowingListenerIsLoggedAndTheRestIsStillBooked) {
  world.players().follow().RegisterFollow(std::make_shared<ThrowingFollow>());
  awards().ShowAndAddAwardToPlayerDataByClass(Package({{kGold, 50}, {kStamina, 3}, {kGold, 7}}), ResChangeLocation::Other);
  // 50 + 7: the listener throws on each gold entry, yet neither amount is lost and the stamina
  // between them is booked. The two log lines match the two gold entries.
  EXPECT_EQ(record().gold, 57u);
  EXPECT_FLOAT_EQ(record().stamina, 3.0f);
  EXPECT_EQ(world.log().Count("Award booking: gold listener broke"), 2);
  world.game().StepSeconds(6.5);
  EXPECT_EQ(finished, 1);
}

TEST_F(AwardPipelineTest, TwoSequencesRunInterleavedEachWaitingForItsOwnPopups) {
  int first = 0;
  vh::AwardPackage slow = Package({{kGold, 1}, {kGold, 2}});
  // Replaces the counting action so the two sequences can be told apart. As in the closing test,
  // the entries of this package are not used.
  slow.Finished = vh::Action([&first] { ++first; });
  awards().ShowAndAddAwardToPlayerDataByPackageId("1", ResChangeLocation::Other, slow.Finished, 1, false);
  awards().ShowAndAddAwardToPlayerDataByClass(Package({{kStamina, 2}}), ResChangeLocation::Other);
  EXPECT_EQ(vhtest::SelectionWorld::Windows(world.active()).size(), 2u);
  // Long enough for the stamina popup to close by itself. The first sequence still waits on its
  // 100 gold popup, which must not hold up the second.
  world.game().StepSeconds(2.2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(PopupCount(), "100");
}

TEST_F(AwardPipelineTest, ASaveMadeAfterTheManagerWentMidSequenceHoldsTheWholePackage) {
  vh::Player& player = world.players().player();
  player.Initial("u7", kPassword);
  // Initial over a loaded record leaves that account: the new one starts from a record of its own.
  player.SetPlayerData(std::make_unique<vh::PlayerData>());
  player.SetAchievementData(std::make_unique<engine::JsonData>(engine::JsonData::NewObject()));
  // One entry of each kind (gold, hint, item, ghost), because each is stored in a different part
  // of the record.
  awards().ShowAndAddAwardToPlayerDataByClass(Package({{kGold, 40}, {kHint, 2}, {40001, 1}, {1, 1}}),
                                              ResChangeLocation::Other);
  world.game().StepFrames(5);
  // The rest of the sequence goes with the manager, so the action never runs. The save stays
  // complete because booking did not wait for the popups.
  engine::Destroy(&awards());
  world.game().StepFrames(2);
  ASSERT_TRUE(player.WritePlayerData());

  // A separate Player with the same id and password, so the values come from what was written and
  // not from memory.
  vh::Player again;
  again.Initial("u7", kPassword);
  ASSERT_EQ(again.LoadPlayerData(), vh::PlayerLoadResult::Loaded);
  EXPECT_EQ(again.PlayerData()->gold, 40u);
  EXPECT_EQ(again.PlayerData()->hintFindout, 2);
  EXPECT_EQ(again.PlayerData()->itemMap.at(40001), 1);
  EXPECT_EQ(again.PlayerData()->ghostData.at("1"), 101);
  EXPECT_EQ(finished, 0);
}

TEST_F(AwardPipelineTest, TheGoldPopupShowsTheGoldAndDarkensItsBackgroundOnlyWhenAsked) {
  for (bool keep : {false, true}) {
    engine::GameObject* window =
        world.active()->CreateWindow(vh::GoldAwardWindow::kWindowName, vh::GoldAwardWindow::kUIGroup, {1023, 150, keep});
    ASSERT_NE(window, nullptr);
    auto* gold = window->GetComponent<vh::GoldAwardWindow>();
    EXPECT_EQ(gold->GoldText->text(), "150");
    EXPECT_EQ(gold->TitleText->TextId(), 1023);
    const engine::Color color = gold->Background->GetComponent<engine::Image>()->color();
    // Opaque black is expected exactly when keep is false; with keep set, the background must have
    // some other colour.
    EXPECT_EQ(color.a == 1 && color.r == 0, !keep) << keep;
    engine::Destroy(window);
    world.game().Step();
  }
}

}  // namespace
