/*
 * Checks the home tree: planting it, watering it once per local day and collecting an award at
 * each seventh watering. The tree's state lives in the player record under block "A", mark "Tree",
 * where uintVal1 is the last watering time and uintVal2 the number of waterings. Tests save these
 * values, build the scene from them, and then drive the tree through its window and the collect
 * window. The record outlives a scene reload, which lets one test check that an open award comes
 * back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/events/FollowBase.h"
#include "core/events/GameFollow.h"
#include "home/floating/HomeRepairCompleteWindow.h"
#include "home/tree/HomeTree.h"
#include "home/tree/HomeTreeWindow.h"
#include "home/scene/HomeScene.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "player/data/HomeBlockData.h"
#include "player/data/PlayerData.h"
#include "tests/support/home/HomeTemplate.h"
#include "tests/support/home/HomeWorld.h"

namespace {

using namespace vhtest::home;
using vhtest::HomeWorld;

constexpr std::int64_t kDay = 86400;
// 2026-01-11 00:00 UTC, the test clock's local midnight (offset 0).
constexpr std::int64_t kMidnight = 1767225600 + 10 * kDay;

// Counts the OnTreeLevelUp calls. Despite the name, the event comes with every accepted watering
// and not just at a new stage: waterings 3 and 4 in the daily test raise the count to 2.
struct TreeRecorder final : vh::FollowBase {
  int waterings = 0;
  void OnTreeLevelUp() override { ++waterings; }
};

// Builds the tree with its picture and its thirst mark. The paths start at the scene root, so the
// node works only inside a block named "A". The clear root image takes the taps, and both children
// ignore them. Packages and pictures are lists of three that match stage by stage.
Json TreeNode() {
  Json tree = Node("Tree",
                   {{{"type", "HomeTree"},
                     {"fields",
                      {{"TreeImage", "Blocks/A/Tree/Picture"}, {"MarkImage", "Blocks/A/Tree/Thirsty"}, {"PackageId", {"1", "2", "3"}},
                       {"ImageUrl", {"Tree_0", "Tree_1", "Tree_2"}}}}},
                    {{"type", "Image"}, {"fields", {{"Color", {1, 1, 1, 0}}, {"RaycastTarget", true}}}}},
                   {Node("Picture", {{{"type", "Image"}, {"fields", {{"RaycastTarget", false}}}}}),
                    Node("Thirsty", {{{"type", "Image"}, {"fields", {{"RaycastTarget", false}}}}})});
  return tree;
}

class HomeTreeTest : public ::testing::Test {
 protected:
  // Block "A" has to be in the record first, because Data and Saved look it up with at(), which
  // doesn't create it. The recorder is registered here so that it is there before any watering.
  void SetUp() override {
    world.record().NewBlockData("A");
    world.selection().players().follow().RegisterFollow(recorder);
  }
  vh::HomeScene* Build() { return world.Build(Scene({Block("A", {{"RequireLevel", -1}}, {TreeNode()})}), "scenes_home"); }
  // The search includes inactive objects, as the tree stays inactive until it is planted.
  vh::HomeTree* Tree() { return world.scene()->gameObject()->GetComponentInChildren<vh::HomeTree>(true); }
  vh::HomeMarkData* Data() { return world.record().homeBlockMap.at("A").GetMarkData("Tree"); }
  // Writes an already planted tree into the record. Call it before Build, so that the scene comes
  // up with these values.
  void Saved(std::uint32_t last, std::uint32_t times) {
    vh::HomeMarkData* data = world.record().homeBlockMap.at("A").NewMarkData("Tree");
    data->uintVal1 = last;
    data->uintVal2 = times;
  }
  // Clicks the tree directly and steps one frame for the window to appear. The result is null when
  // none opened.
  vh::HomeTreeWindow* OpenWindow() {
    Tree()->OnTreeClick();
    world.selection().game().Step();
    engine::GameObject* window = world.Window(vh::HomeTreeWindow::kWindowName);
    return window ? window->GetComponent<vh::HomeTreeWindow>() : nullptr;
  }
  void Water(vh::HomeTreeWindow* window) { world.Tap(window->Btn_Wastering->gameObject()); }
  // Two frames pass so that the closed window is gone. OpenWindow finds its window by name and
  // could otherwise pick up the old one.
  void Close(vh::HomeTreeWindow* window) {
    window->OnCloseWindow();
    world.selection().game().StepFrames(2);
  }
  std::string Picture() {
    const engine::Image* image = Tree()->TreeImage.get();
    return image && image->sprite() ? image->sprite()->name : "none";
  }

  HomeWorld world;
  std::shared_ptr<TreeRecorder> recorder = std::make_shared<TreeRecorder>();
};

// Build already creates the mark, with time 0 and the tree hidden. Collecting sets the time to 1,
// which is no longer zero but lies far before today, so the new tree is thirsty and can be watered
// on the same day.
TEST_F(HomeTreeTest, PlantedByItsCollectButtonThenThirstyAndWaterable) {
  world.SetNow(kMidnight + 3600);
  Build();
  ASSERT_NE(Data(), nullptr);
  EXPECT_EQ(Data()->uintVal1, 0u);
  EXPECT_FALSE(Tree()->gameObject()->activeSelf());
  world.Tap(world.Window(vh::HomeRepairCompleteWindow::kWindowName)->FindChild("CompleteButton"));
  EXPECT_EQ(Data()->uintVal1, 1u);
  EXPECT_TRUE(Tree()->gameObject()->activeSelf());
  EXPECT_EQ(Picture(), "Tree_0");
  EXPECT_TRUE(Tree()->MarkImage->activeSelf());
  vh::HomeTreeWindow* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Btn_Wastering->interactable());
  EXPECT_EQ(window->Btn_Text->TextId(), 1331);
  EXPECT_EQ(window->WasteringTimes->Params(), std::vector<std::string>{"0"});
}

// The limit follows the local calendar day, not a span of 24 hours. Watering at 23:59 and again at
// 00:01 is allowed though only two minutes lie between, while a second try on the new day is
// refused.
TEST_F(HomeTreeTest, OncePerLocalDay) {
  Saved(static_cast<std::uint32_t>(kMidnight - 2 * kDay), 2);
  world.SetNow(kMidnight + kDay - 60);  // 23:59
  Build();
  vh::HomeTreeWindow* window = OpenWindow();
  Water(window);
  EXPECT_EQ(Data()->uintVal2, 3u);
  EXPECT_EQ(recorder->waterings, 1);
  EXPECT_FALSE(window->Btn_Wastering->interactable());
  EXPECT_EQ(window->Btn_Text->TextId(), 1332);
  EXPECT_EQ(window->WasteringTimes->Params(), std::vector<std::string>{"3"});
  EXPECT_FALSE(Tree()->MarkImage->activeSelf());
  // The open window stays off across midnight; reopened after it, it is on again.
  world.SetNow(kMidnight + kDay + 60);  // 00:01
  // The open window gets half a second to react to the new day, yet its button must stay off. The
  // tap that follows leaves the count at 3 until the window is opened anew.
  world.Step(0.5);
  Water(window);
  EXPECT_EQ(Data()->uintVal2, 3u);
  Close(window);
  window = OpenWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Btn_Wastering->interactable());
  Water(window);
  EXPECT_EQ(Data()->uintVal2, 4u);
  Close(window);
  // Twice on the same day: refused.
  window = OpenWindow();
  EXPECT_FALSE(window->Btn_Wastering->interactable());
  Water(window);
  EXPECT_EQ(Data()->uintVal2, 4u);
  EXPECT_EQ(recorder->waterings, 2);
}

// Each case waters once, so the saved count 6 leads to the seventh watering and 20 to the
// twenty-first. The seventh shows Tree_1 and pays package "2", the twenty-first shows Tree_2 and
// pays package "3". The sixth and eighth offer nothing and keep the picture of their stage.
TEST(HomeTreeStageTest, EverySeventhWateringOffersTheStageAward) {
  struct Case {
    std::uint32_t before;
    bool offered;
    const char* picture;
  };
  // Three stage pictures; packages "1" (gold), "2" (ghost 1), "3" (item 40001 and ghost 2).
  const Case cases[] = {{5, false, "Tree_0"}, {6, true, "Tree_1"}, {7, false, "Tree_1"}, {20, true, "Tree_2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before + 1);
    // A new world for each case keeps awards and marks of one case out of the next.
    HomeWorld local;
    local.record().NewBlockData("A");
    vh::HomeMarkData* data = local.record().homeBlockMap.at("A").NewMarkData("Tree");
    // Two days back always falls on an earlier local day, so the watering is accepted whatever
    // time the clock starts at.
    data->uintVal1 = static_cast<std::uint32_t>(local.Now() - 2 * kDay);
    data->uintVal2 = c.before;
    local.Build(Scene({Block("A", {{"RequireLevel", -1}}, {TreeNode()})}), "scenes_home");
    auto* tree = local.scene()->gameObject()->GetComponentInChildren<vh::HomeTree>(true);
    tree->OnTreeClick();
    local.selection().game().Step();
    auto* window = local.Window(vh::HomeTreeWindow::kWindowName)->GetComponent<vh::HomeTreeWindow>();
    local.Tap(window->Btn_Wastering->gameObject());
    window->OnCloseWindow();
    local.selection().game().Step();
    engine::GameObject* collect = local.Window(vh::HomeRepairCompleteWindow::kWindowName);
    EXPECT_EQ(collect != nullptr, c.offered);
    if (collect) {
      local.Tap(collect->FindChild("CompleteButton"));
      // The award gets six seconds to play out before the picture and the record are read.
      local.Step(6.0);
    }
    const auto& sprite = tree->TreeImage->sprite();
    EXPECT_EQ(sprite ? sprite->name : "none", c.picture);
    const bool ghost1 = local.record().ghostData.contains("1");
    const bool item = local.record().itemMap.contains(40001);
    EXPECT_EQ(ghost1, c.before == 6);
    EXPECT_EQ(item, c.before == 20);
    // The helper mark for a pending award must be gone after collecting, and must not be left
    // behind by waterings that offer none.
    EXPECT_FALSE(local.record().homeBlockMap.at("A").markMap.contains("Tree__StageAward"));
  }
}

// An award that was offered but not collected must survive a reload. The count stays at 7, so the
// offer comes back without another watering. Once it is collected, a second reload offers nothing
// and the picture stays at Tree_1.
TEST_F(HomeTreeTest, AnUncollectedStageAwardIsOfferedAgainAfterAReload) {
  Saved(static_cast<std::uint32_t>(world.Now() - 2 * kDay), 6);
  Build();
  Water(OpenWindow());
  ASSERT_NE(world.Window(vh::HomeRepairCompleteWindow::kWindowName), nullptr);
  world.Reload();
  EXPECT_EQ(Data()->uintVal2, 7u);
  engine::GameObject* collect = world.Window(vh::HomeRepairCompleteWindow::kWindowName);
  ASSERT_NE(collect, nullptr);
  world.Tap(collect->FindChild("CompleteButton"));
  world.Step(4.0);
  EXPECT_TRUE(world.record().ghostData.contains("1"));
  EXPECT_EQ(Picture(), "Tree_1");
  world.Reload();
  EXPECT_EQ(world.Window(vh::HomeRepairCompleteWindow::kWindowName), nullptr);
  EXPECT_EQ(Picture(), "Tree_1");
}

// A view with no record behind it reads zero and drops what is written. The log count of 2 matches
// the two setter calls, so the getters stay silent. The world is needed for its log alone.
TEST(HomeMarkTreeTest, WithoutARecordItReadsZeroAndSettersLog) {
  HomeWorld world;
  vh::HomeMarkTree view;
  view.SetLastWasteringTime(5);
  view.SetTotalWasteringTimes(5);
  EXPECT_EQ(view.LastWasteringTime(), 0u);
  EXPECT_EQ(view.TotalWasteringTimes(), 0u);
  EXPECT_EQ(world.log().Count("MarkData is null."), 2);
}

}  // namespace
