/*
 * Builds small homes from JSON templates and a player record, opens the furniture list over them
 * and reads its rows back. The record is filled before the home is built, so each place already
 * has its state when the list asks for it. The list is created directly on the active window stack
 * in two tests and through the button in the selector's header in the third. Windows are looked up
 * by name in the same world, so a closed one has to be gone from there too.
 */
#include <gtest/gtest.h>

#include "home/furniture/HomeFurnitureWindow.h"
#include "selection/selector/SceneSelectorPlayerInfo.h"
#include "platform/ui/Text.h"
#include "home/scene/HomeScene.h"
#include "platform/object/GameObject.h"
#include "player/data/HomeBlockData.h"
#include "player/data/PlayerData.h"
#include "tests/support/home/HomeTemplate.h"
#include "tests/support/home/HomeWorld.h"
#include "ui/windows/WindowManager.h"

namespace {

using namespace vhtest::home;
using vhtest::HomeWorld;

// Returns null when the stack can't create the window, so callers assert before they read rows.
// The window gets one game step before its component is handed out.
vh::HomeFurnitureWindow* OpenList(HomeWorld& world) {
  engine::GameObject* object = vh::WindowManager::GetSingleton()->ActiveWindowStack()->CreateWindow(
      vh::HomeFurnitureWindow::kWindowName, vh::HomeFurnitureWindow::kUIGroup, vh::WindowParams{});
  world.selection().game().Step();
  return object ? object->GetComponent<vh::HomeFurnitureWindow>() : nullptr;
}

TEST(HomeFurnitureTest, ListsEveryPlaceWithItsFurnitureAndStateSortedByItemId) {
  HomeWorld world;
  vh::HomeBlockData* a = world.record().NewBlockData("A");
  // A finished place: uintVal1 holds the chosen variant and 1 in uintVal2 means collected. Its row
  // must therefore show 2003, not 2001, the first entry of its list.
  vh::HomeMarkData* done = a->NewMarkData("Done");
  done->uintVal1 = 2003;
  done->uintVal2 = 1;
  // Any larger uintVal2 is the time the repair began. Begun now with an UnlockTime of 600, it is
  // still running when the list opens.
  a->NewMarkData("Running")->uintVal2 = static_cast<std::uint32_t>(world.Now());
  // Listed in the template against item order; a decoration has no row.
  world.Build(Scene({Block("A", {{"RequireLevel", -1}, {"UnlockTime", 600}},
                           {Place("Done", {2001, 2003}, 5, -200), Place("Running", {2002}, 5, 0),
                            Place("Broken", {2001, 2002}, 5, 200), Place("Deco", {}, 0, 300)})}));
  vh::HomeFurnitureWindow* list = OpenList(world);
  ASSERT_NE(list, nullptr);
  struct Row {
    std::uint32_t item;
    int state;
  };
  std::vector<std::pair<std::uint32_t, int>> rows;
  for (const auto& item : list->Items()) rows.emplace_back(item->ItemId(), item->StateId());
  // Broken has no record, so it shows 2001 from its list and state 1323. Running gives 2002 with
  // 1326 and Done gives 2003 with 1325.
  EXPECT_EQ(rows, (std::vector<std::pair<std::uint32_t, int>>{{2001, 1323}, {2002, 1326}, {2003, 1325}}));
  // Rows sit in that order under the grid, name, state text and the state's colour set.
  const auto& item = list->Items()[2];
  EXPECT_EQ(item->transform()->GetSiblingIndex(), 2);
  EXPECT_EQ(item->ItemName->TextId(), 2712);
  EXPECT_EQ(item->State->TextId(), 1325);
  // The state id modulo the number of colours picks the entry, so with four colours 1325 would
  // take index 1.
  EXPECT_EQ(item->StateImage->color(), item->StateColor[1325 % item->StateColor.size()]);
  EXPECT_NE(item->Icon->sprite(), nullptr);
  list->OnClose();
  // The lookup is made after one more step, which lets the close finish.
  world.selection().game().Step();
  EXPECT_EQ(world.Window(vh::HomeFurnitureWindow::kWindowName), nullptr);
}

TEST(HomeFurnitureTest, APlaceWhoseItemHasNoRowGetsNoNameOrIcon) {
  HomeWorld world;
  // The place still gets its row. Only the name and the icon stay unset, as text id 0 and a null
  // sprite.
  world.Build(Scene({Block("A", {{"RequireLevel", -1}}, {Place("Odd", {5555}, 5)})}));
  vh::HomeFurnitureWindow* list = OpenList(world);
  ASSERT_EQ(list->Items().size(), 1u);
  EXPECT_EQ(list->Items()[0]->TextId(), 0);
  EXPECT_EQ(list->Items()[0]->Icon->sprite(), nullptr);
}

}  // namespace

namespace {

TEST(HomeFurnitureTest, TheSelectorHeadersFurnitureButtonOpensTheList) {
  vhtest::HomeWorld world;
  world.Build(vhtest::home::Scene({vhtest::home::Block("A", {{"RequireLevel", -1}}, {vhtest::home::Place("Sofa", {2001}, 5)})}));
  engine::GameObject* selector = world.selection().active()->CreateWindow("SceneSelectorWindow", "sceneselector", {1, false});
  ASSERT_NE(selector, nullptr);
  auto* header = selector->GetComponentInChildren<vh::SceneSelectorPlayerInfo>();
  ASSERT_NE(header, nullptr);
  world.selection().game().StepFrames(4);
  world.Tap(header->HomeFurnitureButton.get());
  engine::GameObject* list = world.Window(vh::HomeFurnitureWindow::kWindowName);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetComponent<vh::HomeFurnitureWindow>()->Items().size(), 1u);
  // The header shows the home's counts.
  header->RefreshUI();
  // Sofa has no record, so none of the home's one place counts as furnished.
  EXPECT_EQ(header->HomeFurnitureText->text(), "0/1");
}

}  // namespace
