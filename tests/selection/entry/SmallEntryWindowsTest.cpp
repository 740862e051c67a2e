/*
 * Checks the smaller windows and the button around scene entry: the tip that lists what a master
 * scene asks for, the reward scene with its level gate, the festival overview with its totals, and
 * the button that leads to the festival page. The window tests fill a player record or the scene
 * tables first, open the window and compare text ids and parameters, so they do not depend on any
 * translation. The button test works from the loaded configuration instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/config/ConfigManager.h"
#include "platform/object/GameObject.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneData.h"
#include "selection/entry/MasterTipWindow.h"
#include "selection/entry/QingMSceneWindow.h"
#include "selection/entry/SpringWindows.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::SelectionWorld;

bool Shown(engine::GameObject* window, const std::string& path) {
  engine::GameObject* object = SelectionWorld::Child(window, path);
  return object && object->activeInHierarchy();
}

// Sets key0 up to key(keys - 1). The windows below derive their progress from such found keys, so
// the count given here comes back in texts like 6/6.
void Find(vh::SceneData& data, int keys) {
  for (int i = 0; i < keys; ++i) data.GetKey("key" + std::to_string(i)).beFound = true;
}

// Settings of the player world: SecondModeMoon 3, SecondModeAchievement 10.
TEST(MasterTipWindowTest, TheLinesCountAchievementPointsAndTheMoonsOfEveryColour) {
  struct Case {
    const char* name;
    int points;
    bool redMoons;
    int achievementText;
    int moonText;
    bool lockShown;
  };
  // The first id of each pair belongs to an unmet demand and the second to a met one: 1093 and
  // 1094 for points, 1095 and 1096 for moons. In the second row both lines read as met, yet the
  // lock stays, because the yellow moons are still missing.
  const Case cases[] = {
      {"nothing yet", 0, false, 1093, 1095, true},
      {"enough moons of all colours, too few yellow ones", 10, true, 1094, 1096, true},
  };
  for (const Case& c : cases) {
    SelectionWorld world;
    vh::PlayerData& record = world.players().record();
    record.achievementPoint = c.points;
    if (c.redMoons) {
      // Red levels of 4001 with moon levels counted from found keys: 4 moons in all, no yellow.
      vh::SceneData* red = record.GetOrNewScene("classic_a1");
      Find(*red, 4);
    }
    engine::GameObject* window =
        world.active()->CreateWindow(vh::MasterTipWindow::kWindowName, vh::MasterTipWindow::kUIGroup, {4004, vh::Action()});
    ASSERT_NE(window, nullptr);
    auto* tip = window->GetComponent<vh::MasterTipWindow>();
    EXPECT_EQ(tip->AchievementText->TextId(), c.achievementText) << c.name;
    // The player's points stand before the demand of 10, giving 0/10 and 10/10 for the two rows.
    EXPECT_EQ(tip->AchievementText->Params(), std::vector<std::string>{std::to_string(c.points) + "/10"}) << c.name;
    EXPECT_EQ(tip->StarText->TextId(), c.moonText) << c.name;
    EXPECT_EQ(Shown(window, "Panel/Lock"), c.lockShown) << c.name;
  }
}

TEST(RewardSceneWindowTest, ALevelGateAndAStaminaCostEvenWhenEveryActorIsFound) {
  struct Case {
    const char* name;
    int requireLevel;
    std::uint32_t level;
    bool infinite;
    float staminaAfter;
    bool switched;
  };
  // A requirement of -1 means no gate. Levels 9 and 10 lie on both sides of the limit, so reaching
  // the required level is enough. Paying rows go from 10 to 6 stamina.
  const Case cases[] = {
      {"no requirement, all found: pays 4", -1, 1, false, 6.0f, true},
      {"level 9 below 10: blocked", 10, 9, false, 10.0f, false},
      {"level 10: allowed", 10, 10, false, 6.0f, true},
      {"infinite stamina: free", -1, 1, true, 10.0f, true},
  };
  for (const Case& c : cases) {
    SelectionWorld world;
    vh::PlayerData& record = world.players().record();
    record.stamina = 10.0f;
    record.level = c.level;
    record.infiniteStamina = c.infinite;
    // All six actors are found in each row, so a payment shows that completion does not waive the
    // cost here, unlike a classic scene in SceneWindow.
    Find(*record.GetOrNewScene("reward_b"), 6);
    engine::GameObject* window =
        world.active()->CreateWindow(vh::QingMSceneWindow::kWindowName, vh::QingMSceneWindow::kUIGroup, {4006, vh::Action()});
    ASSERT_NE(window, nullptr);
    auto* reward = window->GetComponent<vh::QingMSceneWindow>();
    // Set on the component after it has been created, and before time is stepped. The gate must
    // therefore be worked out later than the opening for the notice below to be right.
    reward->RequireLevel = c.requireLevel;
    EXPECT_EQ(reward->ProgressText->Params(), std::vector<std::string>{"6/6"}) << c.name;
    // 0.6 seconds takes the window past its arming delay of 0.5, so the tap below counts.
    world.game().StepSeconds(0.6);
    // The level gate is the only reason for a refusal in this table, so the notice is expected
    // exactly where no switch is.
    EXPECT_EQ(Shown(window, "Panel/Open/Require"), !c.switched) << c.name;
    if (!c.switched) {
      EXPECT_EQ(reward->ButtonRequireText->Params(), std::vector<std::string>{"10"}) << c.name;
    }
    world.Tap(window, "Panel/Open");
    EXPECT_FLOAT_EQ(record.stamina, c.staminaAfter) << c.name;
    EXPECT_EQ(world.switchedScenes().size(), c.switched ? 1u : 0u) << c.name;
  }
}

TEST(FestivalWindowTest, TheTotalLineAddsTheTilesAndIsALanguageText) {
  nlohmann::ordered_json tables = SelectionWorld::DefaultTables();
  // The tables have to be changed before the world is built from them. The two totals of 10 and 8
  // are the source of the 18 checked below.
  tables["Scene"]["Scene"]["1"] = {{"SceneId", 1}, {"ResName", "testhollow"}, {"Type", 0}, {"Enable", 1}, {"TotalStar", "10"}};
  tables["Scene"]["Scene"]["2"] = {{"SceneId", 2}, {"ResName", "testgrove"}, {"Type", 0}, {"Enable", 1}, {"TotalStar", "8"}};
  SelectionWorld world(tables);
  Find(*world.players().record().GetOrNewScene("testhollow"), 3);
  // Removes the record entry altogether, so this tile has to count a scene without data as 0 found
  // instead of failing.
  world.players().record().sceneDataMap.erase("testgrove");
  engine::GameObject* window = world.active()->CreateWindow(vh::Spring2021SceneWindow::kWindowName, "spring", {});
  ASSERT_NE(window, nullptr);
  auto* festival = window->GetComponent<vh::Spring2021SceneWindow>();
  EXPECT_EQ(festival->TotalCount->TextId(), vh::kFestivalTotalTextId);
  // Found and total are summed apart: 3 + 0 = 3 and 10 + 8 = 18.
  EXPECT_EQ(festival->TotalCount->Params(), (std::vector<std::string>{"3", "18"}));
  EXPECT_EQ(SelectionWorld::Child(window, "Panel/Tiles/Tile0/Count")->GetComponent<engine::Text>()->text(), "3 / 10");
  EXPECT_EQ(SelectionWorld::Child(window, "Panel/Tiles/Tile1/Count")->GetComponent<engine::Text>()->text(), "0 / 8");
}

TEST(FestivalTipTest, OnlyAWebAddressIsShownAndOpened) {
  struct Case {
    const char* url;
    bool shown;
  };
  // Only the http and https schemes pass. The file and intent addresses must leave the button
  // hidden.
  const Case cases[] = {{"", false}, {"https://example.org/festival", true}, {"http://example.org/f", true},
                        {"file:///etc/passwd", false}, {"intent://open#Intent;end", false}};
  for (const Case& c : cases) {
    SelectionWorld world;
    // The button is given no address of its own, so the configuration has to be loaded before the
    // button is created and stepped.
    auto* config = engine::GameObject::Create("Config")->AddComponent<vh::ConfigManager>();
    ASSERT_TRUE(config->LoadXml(std::string("<Config><AndroidSpringTipsUrl>") + c.url + "</AndroidSpringTipsUrl></Config>"));
    engine::GameObject* button = engine::GameObject::CreateUI("FestivalButton", nullptr);
    button->AddComponent<vh::SpringTipsButton>();
    world.game().StepFrames(2);
    EXPECT_EQ(button->activeSelf(), c.shown) << c.url;
    // The address function applies the same rule as the button and returns an empty string for a
    // rejected scheme, so other callers do not get the raw setting either.
    EXPECT_EQ(vh::FestivalPageUrl(), c.shown ? c.url : "") << c.url;
  }
}

}  // namespace
