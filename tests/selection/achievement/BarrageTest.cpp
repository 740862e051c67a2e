/*
 * Sends adverts and hints through the event hub to an AchievementFollow, which updates its
 * counters and hands the trigger to a BarrageManager, and checks which comments then fly across
 * the manager's HUD layer. A barrage row flies when its counter equals the row's count, or on each
 * trigger when that count is -1. Two tests skip the events and push comments straight into the
 * layer to check lanes and removal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/GameFollow.h"
#include "platform/data/JsonData.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/reflect/Registry.h"
#include "player/data/Player.h"
#include "selection/achievement/AchievementFollow.h"
#include "selection/achievement/AchievementRegistration.h"
#include "selection/barrage/BarrageItem.h"
#include "selection/barrage/BarrageManager.h"
#include "selection/barrage/BarrageWindow.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/screen/UIUtility.h"

namespace {

using Json = nlohmann::ordered_json;

// Equal speed bounds leave no spread, so the flight times the tests step through stay the same
// from run to run.
Json Row(int id, const char* trigger, const char* check, int count, int textId) {
  return {{"TemplateId", id}, {"MaxSpeed", 200}, {"MinSpeed", 200}, {"TextId", textId}, {"Color", "#FFFFFF"},
          {"Trigger", trigger}, {"CheckName", check}, {"CheckCount", count}};
}

Json BarrageTables() {
  Json tables = vhtest::SelectionWorld::DefaultTables();
  // This template is here to have the OnWatchAd counter kept, since only counters named by an
  // achievement template are written. Its count of 50 is far beyond the adverts any test sends, so
  // it is never reached.
  tables["Table"]["Achievement"] = {{"1", {{"TemplateId", 1}, {"Trigger", "OnWatchAd"}, {"CheckName", "OnWatchAd"},
                                           {"CheckCount", 50}, {"AwardPoint", 1}, {"Icon", "ach_advert"}}}};
  tables["Table"]["Barrage"] = {{"0", Row(1, "OnWatchAd", "OnWatchAd", 3, 7321)},
                                {"1", Row(2, "OnWatchAd", "OnWatchAd", -1, 7322)},
                                {"2", Row(3, "OnUseHint", "OnUseHintCount", -1, 7323)}};
  return tables;
}

class BarrageTest : public ::testing::Test {
 protected:
  BarrageTest() {
    vh::RegisterAchievementComponents(engine::Registry::Default());
    world.players().player().SetAchievementData(std::make_unique<engine::JsonData>(engine::JsonData::NewObject()));
    barrage = engine::GameObject::Create("Barrage")->AddComponent<vh::BarrageManager>();
    barrage->Initial();
    follow->Initial();
    // The manager hears triggers through the achievement listener, after the counter has been
    // raised. That is why the row with count 3 flies on the third advert itself.
    follow->AppendFollowTrigger(barrage);
    hub().RegisterFollow(follow);
    world.game().StepFrames(1);
  }
  vh::GameFollow& hub() { return world.players().follow(); }
  vh::BarrageWindow* layer() { return barrage->Layer(); }
  std::vector<vh::BarrageItem*> Items() { return layer()->gameObject()->GetComponentsInChildren<vh::BarrageItem>(); }
  // Reads the position of the text object, not of the item's root. The cast is unchecked and needs
  // that object to carry a RectTransform.
  static engine::Vector2 At(vh::BarrageItem* item) {
    return static_cast<engine::RectTransform*>(item->Text->gameObject()->transform())->anchoredPosition();
  }

  vhtest::SelectionWorld world{BarrageTables()};
  vh::BarrageManager* barrage = nullptr;
  std::shared_ptr<vh::AchievementFollow> follow = std::make_shared<vh::AchievementFollow>();
};

TEST_F(BarrageTest, TheLayerIsAHudOnTheTopStack) {
  ASSERT_NE(layer(), nullptr);
  EXPECT_TRUE(layer()->IsHUD);
  EXPECT_EQ(vhtest::SelectionWorld::Windows(world.top()), (std::vector<std::string>{"BarrageWindow(Clone)"}));
}

TEST_F(BarrageTest, AnExactCountAndAnyCountFlyOneSecondApart) {
  // Adverts 1 and 2 match only the any-count row, giving one comment each.
  hub().OnWatchAd(vh::FollowWatchAdType::Hint, nullptr);
  hub().OnWatchAd(vh::FollowWatchAdType::Hint, nullptr);
  EXPECT_EQ(Items().size(), 2u) << "the any-count row flew on each";
  // Clearing the layer lets the third advert's comments be counted alone.
  for (vh::BarrageItem* item : Items()) engine::Destroy(item->gameObject());
  world.game().StepFrames(1);

  hub().OnWatchAd(vh::FollowWatchAdType::Hint, nullptr);
  std::vector<vh::BarrageItem*> third = Items();
  ASSERT_EQ(third.size(), 2u);
  EXPECT_EQ(third[0]->Text->TextId(), 7321);
  EXPECT_EQ(third[1]->Text->TextId(), 7322);
  const float start = vh::UIUtility::UIReferenceWidth();
  EXPECT_FLOAT_EQ(At(third[0]).x, start);
  // Both comments begin at the same x and move towards smaller values. At 0.5 s only the first has
  // moved; at 1.2 s the second is past its one-second wait.
  world.game().StepSeconds(0.5);
  EXPECT_LT(At(third[0]).x, start) << "the first flies at once";
  EXPECT_FLOAT_EQ(At(third[1]).x, start) << "the second waits a second";
  world.game().StepSeconds(0.7);
  EXPECT_LT(At(third[1]).x, start);

  hub().OnWatchAd(vh::FollowWatchAdType::Hint, nullptr);
  // The two comments of the third advert are still in flight, so one new comment makes three.
  EXPECT_EQ(Items().size(), 3u) << "on the fourth only the any-count row";
}

TEST_F(BarrageTest, ACounterNoTemplateNamesFliesNothing) {
  // The OnUseHint row accepts any count, but no achievement template names OnUseHintCount. The
  // counter is absent, and that keeps the row from flying.
  hub().OnUseHint(nullptr);
  EXPECT_TRUE(Items().empty());
}

TEST_F(BarrageTest, LanesAreTakenInOneRandomOrderOverAndOver) {
  const std::vector<float>& rails = layer()->BarrageRails;
  ASSERT_EQ(rails.size(), 4u);
  const std::vector<std::int32_t> order = layer()->RandArray();
  // Six pushes over four lanes: items 4 and 5 must land on the lanes of items 0 and 1. A fresh
  // shuffle after the fourth could put them elsewhere.
  for (int i = 0; i < 6; ++i) layer()->Push(100, 100, 0, 7321);
  std::vector<vh::BarrageItem*> items = Items();
  ASSERT_EQ(items.size(), 6u);
  for (std::size_t i = 0; i < items.size(); ++i)
    EXPECT_FLOAT_EQ(At(items[i]).y, rails[static_cast<std::size_t>(order[i % 4])]) << i;
}

TEST_F(BarrageTest, AFlownCommentGoesOnceOffScreen) {
  layer()->Push(4000, 4000, 0, 7321);
  ASSERT_EQ(Items().size(), 1u);
  world.game().StepSeconds(1.0);
  EXPECT_TRUE(Items().empty());
}

TEST_F(BarrageTest, TheCurrentPlayersCountersAreRead) {
  auto next = std::make_unique<engine::JsonData>(engine::JsonData::NewObject());
  next->Set("OnWatchAd", engine::JsonData("2"));
  // Swapped in after the manager was initialised. With the new counter at 2, one advert makes 3
  // and both rows fly; data kept from the old player would give a count of 1 and a single comment.
  world.players().player().SetAchievementData(std::move(next));
  hub().OnWatchAd(vh::FollowWatchAdType::Hint, nullptr);
  ASSERT_EQ(Items().size(), 2u) << "the new player's third advert";
}

}  // namespace
