// The treasure boxes and the two advert-ticket popups over their demo templates.
#include <gtest/gtest.h>

#include "platform/device/PlayerPrefs.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Image.h"
#include "player/data/PlayerData.h"
#include "player/gifts/AdTicketAwardWindow.h"
#include "player/gifts/GoldSilverWindow.h"
#include "player/gifts/UseAdTicketWindow.h"
#include "tests/player/gifts/GiftsTables.h"

namespace {

using vhtest::FakeAdvertiser;
using vhtest::PlayerWindowWorld;

// Opens the treasure box window and the two ticket popups with their arguments, closes or taps
// them, and reads what was paid, stored and called back. A box counts as opened when its key is 1
// in PlayerPrefs. The gold box goes through an advert and the silver one is free; in both cases
// the key is stored as the award is handed over, ahead of the popups closing. The change callback
// follows later, for the finished claim and again as the window closes.
constexpr const char* kGold = "Key_GoldTreaureBoxscene_aTreasure";
constexpr const char* kSilver = "Key_SliverTreaureBoxscene_aTreasure";

class TreasureBoxTest : public ::testing::Test {
 protected:
  // The arguments go by position: gold key, silver key, gold package, silver package, callback.
  // The texts are wrapped so that the window receives std::string values and not char pointers.
  vh::GoldSilverWindow* Open(const std::string& goldPackage = "gold") {
    engine::GameObject* window =
        world.Open("GoldSilverWindow", "threereward",
                   {std::string(kGold), std::string(kSilver), goldPackage, std::string("silver"), vh::Action([this] { ++changes; })});
    return window ? window->GetComponent<vh::GoldSilverWindow>() : nullptr;
  }

  PlayerWindowWorld world{giftstest::Tables()};
  int changes = 0;
};

TEST_F(TreasureBoxTest, WithOnlyTheGoldBoxLeftItsAdvertOpensItAndBothKeysCloseTheWindow) {
  // Stored before Open, so the gold claim sets the second of the two keys and the window has
  // nothing left to offer.
  engine::PlayerPrefs::SetInt(kSilver, 1);
  vh::GoldSilverWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Btn_Sliver->interactable());
  ASSERT_TRUE(window->Btn_Gold->interactable());
  // Read before the tap, because package "gold" carries 300 of item 10000001, which arrives as the
  // 300 added to the record's gold.
  const std::uint32_t gold = world.record().gold;

  world.Tap(window->Btn_Gold->gameObject());
  EXPECT_EQ(world.adverts().requests, std::vector<int>{0});
  EXPECT_EQ(world.follow().lines, std::vector<std::string>{"watchad:14"});
  ASSERT_EQ(world.awards().deliveries().size(), 1u);
  EXPECT_EQ(world.awards().deliveries()[0].packageId, "gold");
  EXPECT_EQ(world.awards().deliveries()[0].popups[0].place, vh::ResChangeLocation::GoldBoxAward);
  EXPECT_EQ(world.record().gold, gold + 300);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kGold), 1) << "marked as the award is handed over";
  EXPECT_FALSE(window->Btn_Gold->interactable());
  // The key and the button change at once, but the opener hears of the claim only after the popups
  // have closed.
  EXPECT_EQ(changes, 0);

  world.awards().CloseAllPopups();
  world.game().Step();
  EXPECT_EQ(changes, 2) << "once for the claim, once as the window closes";
  EXPECT_EQ(world.Window("GoldSilverWindow"), nullptr);
}

TEST_F(TreasureBoxTest, TheSilverBoxIsFreeAndStaysOpenedAfterAKillMidPopups) {
  vh::GoldSilverWindow* window = Open();
  ASSERT_NE(window, nullptr);
  world.Tap(window->Btn_Sliver->gameObject());
  EXPECT_TRUE(world.adverts().requests.empty());
  ASSERT_EQ(world.awards().deliveries().size(), 1u);
  EXPECT_EQ(world.awards().deliveries()[0].popups[0].place, vh::ResChangeLocation::SliverBoxAward);
  // The game dies while the popups show.
  world.awards().DropOpenPopups();
  // The popups were dropped and never closed, so the claim's own callback does not run and the
  // close accounts for the single call. The key was stored with the award and survives.
  engine::Destroy(window->gameObject());
  world.game().Step();
  EXPECT_EQ(changes, 1) << "only the close";

  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Btn_Sliver->interactable());
  EXPECT_TRUE(window->Btn_Gold->interactable());
  // The stored key has to block a second free award after the reopening, so the delivery count
  // stays at 1.
  world.Tap(window->Btn_Sliver->gameObject());
  EXPECT_EQ(world.awards().deliveries().size(), 1u);
}

TEST(TreasureBoxRefusalTest, NoAdvertOrAnUnknownPackageOpensNothing) {
  struct Case {
    const char* name;
    FakeAdvertiser::Script script;
    const char* goldPackage;
    std::vector<int> boxes;
  };
  // A refused advert shows message box 1047, while one closed early shows nothing. In the last
  // case the advert is given but the package is not in the tables, so the failure comes later. All
  // three must leave the key at 0 and the button usable, so the player can try again.
  for (const Case& c : {Case{"no advert", FakeAdvertiser::Script::Refuse, "gold", {1047}},
                        Case{"advert closed early", FakeAdvertiser::Script::CloseOnly, "gold", {}},
                        Case{"unknown package", FakeAdvertiser::Script::Given, "nope", {}}}) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world, so message boxes and deliveries from one case cannot count in
    // the next.
    PlayerWindowWorld local{giftstest::Tables()};
    local.adverts().script = c.script;
    engine::GameObject* object = local.Open("GoldSilverWindow", "threereward",
                                            {std::string(kGold), std::string(kSilver), std::string(c.goldPackage),
                                             std::string("silver"), vh::Action()});
    ASSERT_NE(object, nullptr);
    auto* window = object->GetComponent<vh::GoldSilverWindow>();
    local.Tap(window->Btn_Gold->gameObject());
    EXPECT_EQ(local.MessageBoxes(), c.boxes);
    EXPECT_TRUE(local.awards().deliveries().empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kGold), 0);
    EXPECT_TRUE(window->Btn_Gold->interactable());
  }
}

TEST(AdTicketAwardWindowTest, ShowsTheTicketsAndBlackensTheBackgroundUnlessKept) {
  for (bool keep : {false, true}) {
    PlayerWindowWorld world{giftstest::Tables()};
    // The arguments are the ticket count and the keep flag.
    engine::GameObject* object = world.Open("AdTicketAwardWindow", "awardpopup", {3, keep});
    ASSERT_NE(object, nullptr);
    auto* window = object->GetComponent<vh::AdTicketAwardWindow>();
    EXPECT_EQ(window->AdTicketText->text(), "3");
    const engine::Color color = window->Background->GetComponent<engine::Image>()->color();
    // The kept case passes as long as the template's own background colour is not black, since the
    // check only compares with black.
    EXPECT_EQ(color == engine::Color::black(), !keep) << keep;
  }
}

TEST(UseAdTicketWindowTest, EveryWayOfClosingRunsTheCallbackExactlyOnce) {
  // AnimationEnd takes no action of its own: the popup closes by itself when its animation runs
  // out during the 2 s step below.
  enum class Way { Tap, BackKey, Destroyed, AnimationEnd };
  for (Way way : {Way::Tap, Way::BackKey, Way::Destroyed, Way::AnimationEnd}) {
    SCOPED_TRACE(static_cast<int>(way));
    PlayerWindowWorld world{giftstest::Tables()};
    int calls = 0;
    engine::GameObject* object = world.Open("UseAdTicketWindow", "scenespritelist", {vh::Action([&] { ++calls; })});
    ASSERT_NE(object, nullptr);
    auto* window = object->GetComponent<vh::UseAdTicketWindow>();
    switch (way) {
      case Way::Tap: world.Tap(window->CloseButton->gameObject()); break;
      case Way::BackKey: world.BackKey(); break;
      case Way::Destroyed: engine::Destroy(object); break;
      case Way::AnimationEnd: break;
    }
    // For the first three ways this step also gives the animation's end time to arrive after the
    // popup has closed, when it must not run the callback a second time.
    world.game().StepSeconds(2.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(world.Window("UseAdTicketWindow"), nullptr);
  }
}

}  // namespace
