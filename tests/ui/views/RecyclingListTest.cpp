/*
 * Checks two kinds of list that show many entries with few objects. The first is a modifier added
 * to an ordinary scroll rect: it sizes the content for the whole list and moves a fixed set of
 * items along as the content scrolls. The second is a list that takes its cells from a pool and
 * gives them back, with a starter that fills it. The tests move the content by hand and step a
 * frame after each move, then look at the index range, the items and the reported indices.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/views/ViewFixture.h"
#include "ui/views/GreatWallPrefabSource.h"
#include "ui/views/GreatWallVerticalScrollRect.h"
#include "ui/views/InitOnStart.h"
#include "ui/views/ScrollRectLoopModifier.h"

namespace {

using engine::Vector2;
using vh::ScrollRectLoopModifier;
using viewtest::MakeRect;
using viewtest::RectOf;

// A vertical scroll rect whose content holds `items` children of 100 x 100.
struct ListScene {
  // The content hangs from the top edge with its pivot there, so scrolling down the list means a
  // growing positive y.
  ListScene(int items, bool vertical = true) {
    view = MakeRect("list", scene.canvasObject, {400, 400});
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(!vertical);
    scroll->SetVertical(vertical);
    content = RectOf(MakeRect("content", view, {400, 400}));
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    scroll->SetContent(content);
    for (int i = 0; i < items; ++i) MakeRect("item" + std::to_string(i), content->gameObject(), {100, 100});
  }
  ScrollRectLoopModifier* AddModifier(int listCount, float space, bool bigList = true) {
    auto* modifier = view->AddComponent<ScrollRectLoopModifier>();  // initialises itself when made
    // The component has already initialised itself with its own values, so this second Init is the
    // one that sets the list length and spacing.
    modifier->Init(bigList, nullptr, listCount, space, 100);
    return modifier;
  }

  uitest::UiTestScene scene;
  engine::GameObject* view = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
};

TEST(ScrollRectLoopModifierTest, ContentSizeIsComputedForTheWholeList) {
  struct Case {
    const char* name;
    bool vertical;
    int columnsOrRows;  // 0: a list group
    // items is how many objects exist and entries how long the list is; the expected size follows
    // from entries.
    int items, entries;
    float space;
    Vector2 expectedSize;
  };
  const Case cases[] = {
      // 50 × 100 + top 10 + bottom 20 + 49 × 20
      {"vertical list", true, 0, 8, 50, 20, {400, 6010}},
      // 3 columns, 10 entries: ⌈10 / 3⌉ = 4 rows of 100 and 3 gaps of 20
      {"vertical grid", true, 3, 6, 10, 20, {400, 460}},
      // 2 rows, 8 entries: 4 columns of 100 and 3 gaps of 10
      {"horizontal grid", false, 2, 6, 8, 10, {430, 400}},
  };
  for (const Case& c : cases) {
    ListScene list(c.items, c.vertical);
    if (c.columnsOrRows == 0) {
      auto* group = list.content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
      group->SetPadding({0, 0, 10, 20});
      // With height control and expansion off, the items keep their own height of 100, which the
      // expected sum relies on.
      group->SetChildControlHeight(false);
      group->SetChildForceExpandHeight(false);
    } else {
      auto* grid = list.content->gameObject()->AddComponent<engine::GridLayoutGroup>();
      grid->SetConstraint(c.vertical ? engine::GridLayoutGroup::Constraint::FixedColumnCount
                                     : engine::GridLayoutGroup::Constraint::FixedRowCount);
      grid->SetConstraintCount(c.columnsOrRows);
      grid->SetCellSize({100, 100});
    }
    // The layout group has to be on the content before this call, because the modifier sets itself
    // up as soon as it is added.
    list.AddModifier(c.entries, c.space);
    EXPECT_EQ(list.content->sizeDelta(), c.expectedSize) << c.name;
  }
}

TEST(ScrollRectLoopModifierTest, GridStepsCountCachedRowsNotItems) {
  ListScene list(6);
  auto* grid = list.content->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  grid->SetCellSize({100, 100});
  auto* modifier = list.AddModifier(10, 20);
  // Frames for the grid to lay out its items; the small move after them is what makes the modifier
  // take over and switch the grid off.
  list.scene.game.StepFrames(2);
  list.content->SetAnchoredPosition({0, 5});
  list.scene.game.Step();
  ASSERT_TRUE(modifier->hasDisabledGridComponents());
  // Item 3 opens the second row, 100 + 20 = 120 below item 0. Spread over three columns this comes
  // to 40 per item.
  EXPECT_FLOAT_EQ(modifier->recordOffsetY(), 120 / 3.0f) << "(y(item 0) − y(item 3)) / 3";
  EXPECT_FALSE(grid->enabled());
}

TEST(ScrollRectLoopModifierTest, ReleaseTakesOffOnlyItsOwnListener) {
  ListScene list(8);
  list.content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  // An outside listener on the same event, which has to survive every Init and Release of the
  // modifier.
  int others = 0;
  engine::Callback<void(Vector2)> other = [&others](Vector2) { ++others; };
  list.scroll->onValueChanged().Add(other);
  auto* modifier = list.AddModifier(30, 0);
  // The outside listener plus one of the modifier's. It was set up twice by now, so a listener
  // left over would make three.
  EXPECT_EQ(list.scroll->onValueChanged().size(), 2u) << "a new Init released the first listener";
  auto items = std::make_shared<std::vector<engine::Ref<engine::RectTransform>>>();
  // The modifier shares this list with its owner, so it has to fill and clear this very object and
  // not put another in its place.
  modifier->Init(true, items, 30, 0, 50);
  EXPECT_EQ(list.scroll->onValueChanged().size(), 2u);
  EXPECT_EQ(items->size(), 8u) << "the owner's list is filled in place";
  modifier->Release();
  EXPECT_TRUE(items->empty());
  ASSERT_EQ(list.scroll->onValueChanged().size(), 1u);
  EXPECT_TRUE(list.scroll->onValueChanged().Contains(other));
}

TEST(ScrollRectLoopModifierTest, FiniteListStopsAtItsEnds) {
  ListScene list(8);
  auto* group = list.content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  group->SetChildControlHeight(false);
  group->SetChildForceExpandHeight(false);
  auto* modifier = list.AddModifier(30, 0);
  std::vector<int> ids;
  modifier->ChildChange.Add([&ids](int id, engine::Transform*) { ids.push_back(id); });
  int refreshes = 0;
  modifier->ChildRefresh.Add([&refreshes](const ScrollRectLoopModifier::ItemList&) { ++refreshes; });
  list.scene.game.StepFrames(2);
  EXPECT_EQ(refreshes, 1) << "one frame after Init the owner fills every item";
  EXPECT_FLOAT_EQ(list.content->sizeDelta().y, 3000);
  // 30 entries of 100 in a 400 view reach their end at 2600; the loop goes on to 2685 to push past
  // it. Steps of 25 are well below the size of an item, so the window moves on by small amounts.
  for (float y = 10; y <= 2700; y += 25) {
    list.content->SetAnchoredPosition({0, y});
    list.scene.game.Step();
  }
  EXPECT_FLOAT_EQ(modifier->recordOffsetY(), 100) << "items stand Space apart, not overlapping";
  EXPECT_EQ(modifier->endIndex(), 29);
  // Eight items with the last at 29 leave the first at 22.
  EXPECT_EQ(modifier->topIndex(), 22);
  ASSERT_FALSE(ids.empty());
  // No index outside the list may be reported, even though the content was pushed past the end.
  for (int id : ids) {
    EXPECT_GE(id, 0);
    EXPECT_LE(id, 29);
  }
  // The same way back, ending at 25, where the first eight entries must be in place again.
  for (float y = 2700; y >= 5; y -= 25) {
    list.content->SetAnchoredPosition({0, y});
    list.scene.game.Step();
  }
  EXPECT_EQ(modifier->topIndex(), 0);
  EXPECT_EQ(modifier->endIndex(), 7);
}

TEST(ScrollRectLoopModifierTest, WithoutAScrollRectItLogsAndStaysInert) {
  uitest::UiTestScene scene;
  vhtest::LogCapture log;
  auto* object = MakeRect("bare", scene.canvasObject, {100, 100});
  // Adding the component is enough to produce the message; no frame is stepped before the check.
  object->AddComponent<ScrollRectLoopModifier>();
  EXPECT_TRUE(log.Contains(ScrollRectLoopModifier::kNoScrollRect));
}

// Cells of 100 from a pool of ten, so the list and its starters can be driven headless.
class PooledList : public ::testing::Test {
 protected:
  void SetUp() override {
    view = MakeRect("loop", scene.canvasObject, {400, 400});
    list = view->AddComponent<vh::GreatWallVerticalScrollRect>();
    list->SetHorizontal(false);
    content = RectOf(MakeRect("content", view, {400, 0}));
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    list->SetContent(content);
    // The cells start without a parent and wait in the pool; the list moves those it needs under
    // the content.
    for (int i = 0; i < 10; ++i) {
      auto* cell = MakeRect("cell" + std::to_string(i), nullptr, {400, 100});
      list->prefabSource.pool.emplace_back(cell);
    }
    // Keeps the indices in the order in which the list asks for their data, so the tests can see
    // the direction of a fill.
    list->ProvideData.Add([this](engine::Transform*, int index) { shown.push_back(index); });
  }

  uitest::UiTestScene scene;
  engine::GameObject* view = nullptr;
  vh::GreatWallVerticalScrollRect* list = nullptr;
  engine::RectTransform* content = nullptr;
  std::vector<int> shown;
};

TEST_F(PooledList, RefillCellsInitialKeepsTheWindowInsideTheList) {
  auto* starter = view->AddComponent<vh::InitOnStart>();
  // Keeps the starter from filling the list by itself, so that only the calls below do.
  starter->IsAutoRefill = false;
  starter->totalCount = 20;
  starter->FullScreenItems = 5;
  struct Case {
    int cellindex, offset;
  };
  // The start index is kept between 0 and 20 - 5 = 15, so 18 and 16 become 15 and -2 becomes 0.
  // The fill counts from the end of the list: an offset of 3 gives an end index of 17.
  for (Case c : {Case{3, 3}, Case{18, 15}, Case{-2, 0}, Case{0, 0}, Case{15, 15}, Case{16, 15}}) {
    starter->RefillCellsInitial(c.cellindex);
    EXPECT_EQ(list->itemTypeEnd(), 20 - c.offset) << c.cellindex;
    EXPECT_EQ(content->childCount(), 4) << "four cells of 100 fill the 400 view";
  }
}

TEST_F(PooledList, InitOnStartFillsFromTheEndWhenItStarts) {
  auto* starter = view->AddComponent<vh::InitOnStart>();
  starter->totalCount = 20;
  scene.game.Step();
  EXPECT_EQ(list->totalCount, 20);
  // The range is half open: start 16 and end 20 stand for the four entries 16 to 19.
  EXPECT_EQ(list->itemTypeStart(), 16);
  EXPECT_EQ(list->itemTypeEnd(), 20);
  // The last entry is asked for first, because the fill runs upwards from the end.
  EXPECT_EQ(shown, (std::vector<int>{19, 18, 17, 16}));
}

TEST_F(PooledList, GreatWallRefillWarnsOffLineStartsAndSwitchesMultiTouchOff) {
  vhtest::LogCapture log;
  // Switched on first, so that finding it off afterwards can only come from the refill.
  engine::Input::SetMultiTouchEnabled(true);
  list->contentConstraintCount = 2;
  list->totalCount = 30;
  // With two cells to a line, index 3 is the second cell of its line and not a line start. The
  // list warns about it but still fills from 3.
  list->RefillCells(3);
  EXPECT_TRUE(log.Contains(vh::GreatWallVerticalScrollRect::kStrangeGrid));
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  EXPECT_EQ(shown, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 2000);
}

TEST_F(PooledList, CellsFollowTheViewAndGoBackToThePool) {
  list->totalCount = 50;
  list->RefillCells(0);
  list->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
  content->SetAnchoredPosition({0, 0});
  scene.game.Step();
  for (float y = 0; y <= 1000; y += 20) {
    content->SetAnchoredPosition({0, y + content->anchoredPosition().y - y});
    // Moves on from wherever the content stands now, because the list may shift it when cells come
    // or go. The loop makes 51 moves of 20, 1020 in all or about ten cells, so a start index of at
    // least 8 leaves some slack.
    content->SetAnchoredPosition({0, content->anchoredPosition().y + 20});
    scene.game.Step();
  }
  EXPECT_GE(list->itemTypeStart(), 8);
  EXPECT_LE(content->childCount(), 7) << "cells that left the view went back";
  std::vector<engine::GameObject*> seen;
  for (int i = 0; i < content->childCount(); ++i) seen.push_back(content->GetChild(i)->gameObject());
  // std::unique finds equal neighbours only, so the pointers are sorted first; it returns the end
  // when there are no duplicates.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "no object shows two cells";
}

// The pool hands out its last entry, here b. Giving b back puts it last again, and a second return
// of b is refused with false. Returning a, which is not last, moves it to the end without adding
// it twice, so the size stays at 2 throughout.
TEST(GreatWallPrefabSourceTest, TheSameObjectGivenBackTwiceChangesThePoolOnce) {
  uitest::UiTestScene scene;
  vh::GreatWallPrefabSource source;
  auto* a = MakeRect("a", nullptr, {10, 10});
  auto* b = MakeRect("b", nullptr, {10, 10});
  source.pool = {a, b};
  engine::GameObject* taken = source.GetObject(0);
  EXPECT_EQ(taken, b);
  EXPECT_TRUE(source.ReturnObject(taken->transform()));
  EXPECT_FALSE(source.ReturnObject(taken->transform()));
  ASSERT_EQ(source.pool.size(), 2u);
  EXPECT_EQ(source.pool.back().get(), b);
  EXPECT_TRUE(source.ReturnObject(a->transform())) << "another object moves to the end";
  EXPECT_EQ(source.pool.size(), 2u);
  EXPECT_EQ(source.pool.back().get(), a);
}

}  // namespace
