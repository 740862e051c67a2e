/*
 * Walks through the tutorial block: unlock it, repair its one guide place, collect, choose a
 * variant, and only then use the other places. The block and its guide place are special kinds of
 * the ordinary ones, with a finger, a lock that lasts until the guide repair is paid and a short
 * countdown. The steps of the long test depend on each other, since each window opens only from
 * the tap before it. A second test covers the chain to a previous block, which the tutorial block
 * ignores.
 */
#include <gtest/gtest.h>

#include "home/floating/HomeBlockWaitForUnlockWindow.h"
#include "home/floating/HomeRepairCompleteWindow.h"
#include "home/furniture/HomeFurnitureWindow.h"
#include "home/guide/HomeBlockGuide.h"
#include "home/guide/HomeMarkGuide.h"
#include "home/scene/HomeMarkLockWindow.h"
#include "home/scene/HomeMarkTimerWindow.h"
#include "home/scene/HomeSelectItemWindow.h"
#include "home/tips/HomeTipsWindow.h"
#include "home/scene/HomeScene.h"
#include "platform/object/GameObject.h"
#include "player/data/HomeBlockData.h"
#include "player/data/PlayerData.h"
#include "tests/support/home/HomeTemplate.h"
#include "tests/support/home/HomeWorld.h"
#include "ui/windows/WindowManager.h"

namespace {

using namespace vhtest::home;
using State = vh::HomeMarkPlace::MarkLockState;
using vhtest::HomeWorld;
using vhtest::SelectionWorld;

// Porch is the tutorial block and its GuideMark points to Lamp by path from the scene root. Lamp
// costs nothing, Rug costs 10, and Hall waits for Porch.
Json GuideHome() {
  Json guide = Block("Porch", {{"RequireLevel", -1}, {"UnlockTime", 60}, {"GuideMark", "Blocks/Porch/Lamp"}},
                     {Place("Lamp", {2001, 2002}, 0, -200, "HomeMarkGuide"), Place("Rug", {2003}, 10, 200)}, "HomeBlockGuide");
  Json next = Block("Hall", {{"RequireLevel", -1}, {"PreUnlockBlock", "Blocks/Porch"}});
  return Scene({guide, next});
}

TEST(HomeGuideTest, TheTutorialRoad) {
  HomeWorld world;
  world.record().gold = 100;
  world.record().level = 1;
  world.Build(GuideHome());
  // The cast gives null if the template made an ordinary block, and the rest of the test would
  // then prove nothing.
  auto* porch = dynamic_cast<vh::HomeBlockGuide*>(world.Block("Porch"));
  ASSERT_NE(porch, nullptr);
  auto* lamp = porch->GuideMark.get();
  ASSERT_NE(lamp, nullptr);

  // The unlock button with its finger; the chained block waits.
  ASSERT_NE(porch->UnlockWindow(), nullptr);
  EXPECT_NE(porch->Finger(), nullptr);
  EXPECT_EQ(world.Block("Hall")->UnlockWindow(), nullptr);
  world.Tap(world.Window(vh::HomeBlockWaitForUnlockWindow::kWindowName)->FindChild("UnlockButton"));
  ASSERT_NE(world.Window("WumiMsgBox"), nullptr);
  // Closes the message box that follows the unlock, before the places are tapped.
  world.selection().BackKey();

  // Unlocked: only the guide place is active, with its finger; the rest answers with the lock tip.
  EXPECT_TRUE(lamp->TapsEnabled());
  EXPECT_NE(lamp->Finger(), nullptr);
  // Although its record exists, the block still counts as locked until the guide repair is paid.
  // That is why Rug answers with a tip instead of its offer.
  EXPECT_TRUE(porch->IsLock());
  world.Tap(world.Mark("Rug")->gameObject());
  EXPECT_EQ(world.Window(vh::HomeMarkLockWindow::kWindowName), nullptr);
  ASSERT_NE(world.Window(vh::HomeTipsWindow::kWindowName), nullptr);
  EXPECT_EQ(world.Window(vh::HomeTipsWindow::kWindowName)->GetComponent<vh::HomeTipsWindow>()->Text->TextId(), 1317);
  world.Step(2.0);

  // Repair paid: finger gone, a 5 s countdown while the states use the block's 60 s.
  world.Tap(lamp->gameObject());
  world.Tap(SelectionWorld::Child(world.Window(vh::HomeMarkLockWindow::kWindowName), "Panel/Button"));
  EXPECT_EQ(lamp->Finger(), nullptr);
  EXPECT_FALSE(porch->IsLock());
  ASSERT_NE(lamp->TimerWindow(), nullptr);
  EXPECT_EQ(lamp->TimerWindow()->TimeText->text(), "00:05");
  EXPECT_EQ(lamp->GetMarkState(), State::Unlocking);
  {
    vh::HomeFurnitureWindow* list = nullptr;
    engine::GameObject* object = vh::WindowManager::GetSingleton()->ActiveWindowStack()->CreateWindow(
        vh::HomeFurnitureWindow::kWindowName, vh::HomeFurnitureWindow::kUIGroup, vh::WindowParams{});
    list = object->GetComponent<vh::HomeFurnitureWindow>();
    // Six seconds end the 5 s countdown, but by the block's 60 s about 54 are left. The list
    // therefore still reports 1326 while the collect button is already up. Lamp comes first
    // because rows are sorted by item id, 2001 before 2003.
    world.Step(6.0);
    ASSERT_EQ(list->Items().size(), 2u);
    EXPECT_EQ(list->Items()[0]->StateId(), 1326);
    object->GetComponent<vh::HomeFurnitureWindow>()->OnClose();
    world.selection().game().Step();
  }
  ASSERT_NE(world.Window(vh::HomeRepairCompleteWindow::kWindowName), nullptr);

  // Collect, first choice, confirmed: the explanation opens and the other marks wake.
  EXPECT_FALSE(world.Mark("Rug")->TapsEnabled());
  world.Tap(world.Window(vh::HomeRepairCompleteWindow::kWindowName)->FindChild("CompleteButton"));
  world.Tap(SelectionWorld::Child(world.Window(vh::HomeSelectItemWindow::kWindowName), "Panel/Ok"));
  EXPECT_NE(world.Window(vh::kSelectGuideWindow), nullptr);
  EXPECT_TRUE(world.Mark("Rug")->TapsEnabled());
  EXPECT_NE(world.Block("Hall")->UnlockWindow(), nullptr);

  // Every later load activates all marks of the block.
  world.Reload();
  // Lamp is collected by now, and the load takes that from the record, so the tutorial doesn't
  // hold Rug back again.
  EXPECT_TRUE(world.Mark("Rug")->TapsEnabled());
  EXPECT_EQ(world.Mark("Lamp")->GetMarkState(), State::Custom);
}

TEST(HomeGuideTest, TheTutorialBlockIgnoresTheChain) {
  HomeWorld world;
  world.record().level = 1;
  Json guide = Block("Porch", {{"RequireLevel", -1}, {"PreUnlockBlock", "Blocks/Locked"}, {"GuideMark", "Blocks/Porch/Lamp"}},
                     {Place("Lamp", {2001}, 0, 0, "HomeMarkGuide")}, "HomeBlockGuide");
  // Level 9 against the player's 1 keeps this block locked, which would lock an ordinary block
  // chained to it.
  Json locked = Block("Locked", {{"RequireLevel", 9}});
  vh::HomeBlockData* porch = world.record().NewBlockData("Porch");
  // Marks Lamp as collected, which lifts the tutorial's own lock and leaves the chain as the one
  // thing that could still lock Porch.
  porch->NewMarkData("Lamp")->uintVal2 = 1;
  world.Build(Scene({guide, locked}));
  EXPECT_FALSE(world.Block("Porch")->IsLock());
}

}  // namespace
