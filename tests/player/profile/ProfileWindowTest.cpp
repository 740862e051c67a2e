// The profile window over the demo templates of bundle ui_profile: names, balances, the moon
// share, the achievement page and the taps on the character.
#include <gtest/gtest.h>

#include "core/resources/ResourceManager.h"
#include "core/switch/ServiceProvider.h"
#include "core/util/StringFilter.h"
#include "platform/data/JsonData.h"
#include "platform/object/GameObject.h"
#include "platform/reflect/Registry.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/profile/IProfileDebugPanel.h"
#include "player/profile/ProfileWindow.h"
#include "player/profiledebug/ProfileDebugPanel.h"
#include "selection/achievement/AchievementFollow.h"
#include "selection/achievement/AchievementItem.h"
#include "selection/achievement/AchievementRegistration.h"
#include "selection/profileachievements/ProfileAchievements.h"
#include "shell/debug/DebugRegistration.h"
#include "tests/support/playerwindows/PlayerWindowWorld.h"

namespace {

using vhtest::PlayerWindowWorld;

nlohmann::ordered_json Tables() {
  nlohmann::ordered_json tables = PlayerWindowWorld::DefaultTables();
  // The rows differ only in id and icon, so a difference in tint on the page can come only from
  // the player's own record.
  auto achievement = [](int id, const char* icon) {
    return nlohmann::ordered_json{{"TemplateId", id},   {"Trigger", "OnWatchAd"}, {"CheckName", "OnWatchAd"},
                                  {"CheckCount", 5},    {"AwardPoint", 10},       {"Icon", icon},
                                  {"TitleId", 7311},    {"DescId", 7312}};
  };
  tables["Table"]["Achievement"] = {{"1", achievement(1, "ach_mission")}, {"2", achievement(2, "ach_advert")},
                                    {"3", achievement(3, "ach_ghost")}};
  auto milestone = [](int id, int points) {
    return nlohmann::ordered_json{{"IconId", id}, {"ResName", "mile_gold"}, {"AchievementPoint", points}, {"PackageId", 3}};
  };
  tables["Table"]["Icon"] = {{"1", milestone(1, 10)}, {"2", milestone(2, 30)}};
  return tables;
}

class ProfileWindowTest : public ::testing::Test {
 protected:
  // The tables enter with the world, before the body runs. Component types are registered and the
  // achievement bundle is loaded ahead of any Open, so that the window's page finds both when it
  // builds its items.
  ProfileWindowTest() : world(Tables()) {
    engine::Registry& registry = engine::Registry::Default();
    vh::RegisterAchievementComponents(registry);
    vh::RegisterDebugComponents(registry);
    vh::ResourceManager::GetSingleton()->AssetBundleLoadHelper().LoadAssetBundle("ui_achievement");
    achievements = std::make_shared<vh::AchievementFollow>();
    achievements->Initial();
    vh::InstallProfileAchievements();
  }
  // The debug panel is uninstalled here too, though just one test installs it. Left in place, it
  // would make the untooled half of that test fail on a repeated run.
  ~ProfileWindowTest() override {
    vh::ServiceProvider<vh::IProfileAchievements>::Uninstall();
    vh::ServiceProvider<vh::IProfileDebugPanel>::Uninstall();
  }
  // Gives null when the window does not open or lacks its component, which is why the tests assert
  // on the result before using it.
  vh::ProfileWindow* Open() {
    engine::GameObject* object = world.Open(vh::ProfileWindow::kWindowName, "profile");
    return object ? object->GetComponent<vh::ProfileWindow>() : nullptr;
  }

  PlayerWindowWorld world;
  std::shared_ptr<vh::AchievementFollow> achievements;
};

TEST_F(ProfileWindowTest, ShowsTheNameTheBalancesAndTheBalancesFollowWithinATenthOfASecond) {
  world.record().nickname = "Marlow";
  world.record().gold = 321;
  world.record().diamond = 12;
  vh::ProfileWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Nickname->text(), "Marlow");
  EXPECT_EQ(window->GoldCount->text(), "321");
  EXPECT_EQ(window->DiamondCount->text(), "12");
  // The record is changed directly and the window is not told, so it has to notice by itself; 0.15
  // seconds is enough for one refresh at a tenth of a second.
  world.record().gold = 40;
  world.game().StepSeconds(0.15);
  EXPECT_EQ(window->GoldCount->text(), "40");

  world.record().nickname.clear();
  vh::ProfileWindow* unnamed = Open();
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->Nickname->text(), "Hollow Walker") << "text 1207 stands for an empty name";
}

// The limit counts characters and not bytes. In UTF-8 the fifteen CJK characters kept take 45
// bytes and the fifteen emoji 60, so a cut at byte 15 would leave five characters, or three emoji
// and part of a fourth.
TEST_F(ProfileWindowTest, NamesAreCutAtFifteenCharactersAndEveryEditRaisesTheRenameEvent) {
  struct Case {
    const char* name;
    std::string input;
    std::string stored;
    // Whether the edit marks the record as changed. Entering the current name again does not, yet
    // it still raises the event; clearing the name does both.
    bool dirty;
  };
  const Case cases[] = {
      {"20 letters", "abcdefghijklmnopqrst", "abcdefghijklmno", true},
      {"20 CJK characters", "一二三四五六七八九十甲乙丙丁戊己庚辛壬癸", "一二三四五六七八九十甲乙丙丁戊", true},
      {"four-byte characters", "🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂", "🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂", true},
      {"the current name again", "Marlow", "Marlow", false},
      {"an empty name", "", "", true},
  };
  vh::ProfileWindow* window = Open();
  ASSERT_NE(window, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.record().nickname = "Marlow";
    // Comes after the nickname is reset, so the flag read below can only stem from the edit under
    // test.
    world.record().ClearDirty();
    world.follow().lines.clear();
    // The field first holds the uncut input, as after typing, and then the end of the edit is
    // invoked. The last check of the loop therefore proves that the handler writes the cut name
    // back into the field.
    window->Nickname->SetText(c.input);
    window->Nickname->onEndEdit().Invoke(c.input);
    EXPECT_EQ(world.record().nickname, c.stored);
    EXPECT_EQ(world.record().IsDirty(), c.dirty);
    // The event carries the old name and the stored one, so listeners get the cut text and not
    // what was typed.
    EXPECT_EQ(world.follow().lines, std::vector<std::string>{"rename:Marlow:" + c.stored});
    EXPECT_EQ(window->Nickname->text(), c.stored);
  }
}

TEST_F(ProfileWindowTest, TheMainlandCheckStoresAStarForAListedWordAndRaisesNoEvent) {
  engine::GameObject* managers = engine::GameObject::Create("Filter");
  vh::StringFilter* filter = managers->AddComponent<vh::StringFilter>();
  // One word per line, set before Initial is called on the filter.
  filter->FilterFile = "rogue\nvillain";
  filter->Initial();
  vh::ProfileWindow* window = Open();
  ASSERT_NE(window, nullptr);
  world.record().nickname = "Marlow";
  // A listed word anywhere in the name replaces the whole name with a single star. The other name
  // passes the filter and is still cut at fifteen characters, ending in the "o" of "of".
  window->OnMainlandEndEdit("the villain of the hollow");
  EXPECT_EQ(world.record().nickname, "*");
  EXPECT_EQ(window->Nickname->text(), "*");
  window->OnMainlandEndEdit("a kind walker of the hollow");
  EXPECT_EQ(world.record().nickname, "a kind walker o");
  EXPECT_TRUE(world.follow().lines.empty());
}

TEST(ProfileCompletionTest, TheMoonShareIsTheFloorOfThePercentage) {
  struct Case {
    int player, sheet, percent;
  };
  // 2 of 3 is 66.67 percent and must give 66, so rounding to the nearest would fail. A sheet of 0
  // gives 0 and must not be divided by.
  const Case cases[] = {{52, 130, 40}, {1, 3, 33}, {2, 3, 66}, {130, 130, 100}, {0, 130, 0}, {5, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(vh::ProfileWindow::CompletionPercent(c.player, c.sheet), c.percent) << c.player << " of " << c.sheet;
}

TEST_F(ProfileWindowTest, TheCompletionTextTakesThePercentage) {
  vh::ProfileWindow* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->LevelCompletion->Params().size(), 1u);
  // The percent sign belongs to the parameter, so text 7752 must not add a second one.
  EXPECT_EQ(window->LevelCompletion->Params()[0], "0%");
  EXPECT_EQ(window->LevelCompletion->TextId(), 7752);
}

TEST_F(ProfileWindowTest, TheAchievementPageListsEveryAchievementTintedByItsStateAndEveryMilestone) {
  world.record().achievementPoint = 30;
  // Only achievement 2 has an entry, so the tints read black, white, black in table order. The
  // data is handed over before Open, and its ownership moves to the player.
  auto reached = std::make_unique<engine::JsonData>();
  (*reached)["AchievementPlayRecord"]["2"] = 1;
  world.players().player().SetAchievementData(std::move(reached));
  vh::ProfileWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->AchNode->AchieveCount->Params(), std::vector<std::string>{"30"});
  std::vector<engine::Color> tints;
  // Children without an AchievementItem are skipped, so the tints hold one entry per achievement
  // even if the grid has other objects.
  for (const auto& child : window->AchNode->AchGrid->children())
    if (auto* item = child->GetComponent<vh::AchievementItem>()) tints.push_back(item->HeadIcon->color());
  const engine::Color black{0, 0, 0, 1};
  EXPECT_EQ(tints, (std::vector<engine::Color>{black, engine::Color::white(), black}));
  // Here every child counts, so anything in the grid besides the two milestones would fail the
  // check.
  EXPECT_EQ(window->AchNode->IconGrid->children().size(), 2u);
  EXPECT_TRUE(window->AchNode->gameObject()->activeSelf());
  EXPECT_FALSE(window->AvatarNode->gameObject()->activeSelf());
  world.Tap(window->AvatarToggle->gameObject());
  EXPECT_FALSE(window->AchNode->gameObject()->activeSelf());
  EXPECT_TRUE(window->AvatarNode->gameObject()->activeSelf());
}

TEST_F(ProfileWindowTest, TheTwentySecondTapOpensTheDebugPanelOnlyWhenATooledBuildInstalledIt) {
  // The untooled round has to come first: once installed, the panel stays until the fixture's
  // destructor removes it.
  for (bool tooled : {false, true}) {
    SCOPED_TRACE(tooled ? "with the debug tools" : "without");
    if (tooled) vh::InstallProfileDebugTools();
    vh::ProfileWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* character = PlayerWindowWorld::Child(window->gameObject(), "Card/Avatar");
    // The first and the 22nd tap go through the interface and so prove that the character is wired
    // to the handler. The 20 between them call the handler directly, which makes 1 + 20 = 21
    // before the deciding tap.
    world.Tap(character);
    for (int tap = 2; tap <= 21; ++tap) window->OnCharaterClick();
    EXPECT_EQ(world.Window(vh::ProfileDebugPanel::kWindowName), nullptr) << "21 taps";
    EXPECT_EQ(window->CharaterClickCount(), 21);
    world.Tap(character);
    EXPECT_EQ(world.Window(vh::ProfileDebugPanel::kWindowName) != nullptr, tooled) << "the 22nd tap";
    // The count returns to 0 in both rounds, so the reset does not depend on a panel being
    // installed.
    EXPECT_EQ(window->CharaterClickCount(), 0) << "the count starts again";
    if (engine::GameObject* panel = world.Window(vh::ProfileDebugPanel::kWindowName)) engine::Destroy(panel);
    // The window goes and a frame runs before the next round, which then counts its taps from zero
    // in a window of its own.
    engine::Destroy(window->gameObject());
    world.game().Step();
  }
}

}  // namespace
