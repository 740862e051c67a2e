/*
 * Checks a carousel that brings one cell of a one-line grid to the middle of its view. The fixture
 * builds the scroll view, grid and carousel, and records which children enter the centre and how
 * often a glide ends. The tests then release drags at different speeds, ask for children by index,
 * or shift the grid, and let simulated time run until the carousel has settled. The last one
 * checks that a scaled cell can still be hit by a ray cast.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputDriver.h"
#include "tests/ui/views/ViewFixture.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/views/GridChildOnCenter.h"

namespace {

using engine::GridLayoutGroup;
using engine::Vector2;
using vh::GridChildOnCenter;
using viewtest::MakeRect;
using viewtest::PointerAt;
using viewtest::RectOf;

// Five cells of 400 x 300 in a one-line grid; in portrait on 1080 x 1920 every padding is
// 1920 / 2 − 300 / 2 = 810, and the grid rect spans the padded line, so child 2 starts in the
// middle.
class CarouselTest : public ::testing::Test {
 protected:
  // The lengths follow from the padding: 2 × 810 + 5 × 400 = 3620 across, and 2 × 810 + 5 × 300 =
  // 3120 down. The carousel gets its references, curve and listeners before the closing frame
  // step, so they are in place when it first runs.
  void Build(bool vertical) {
    view = MakeRect("carousel", scene.canvasObject, {1080, 600});
    scroll = view->AddComponent<vh::ScrollViewBase>();
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    gridRect = RectOf(MakeRect("grid", view, vertical ? Vector2{400, 3120} : Vector2{3620, 300}));
    grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({400, 300});
    grid->SetConstraint(vertical ? GridLayoutGroup::Constraint::FixedColumnCount : GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(1);
    scroll->SetContent(gridRect);
    for (int i = 0; i < 5; ++i) MakeRect("cell" + std::to_string(i), gridRect->gameObject(), {400, 300})
                                    ->AddComponent<engine::Image>();
    carousel = view->AddComponent<GridChildOnCenter>();
    carousel->ScrollView = scroll;
    carousel->Grid = grid;
    carousel->CaptureCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    carousel->EnterCenter.Add([this](engine::Transform* child) { entered.push_back(child->GetSiblingIndex()); });
    carousel->OnCenter.Add([this](engine::Transform*) { ++centred; });
    scene.game.Step();
  }
  // Sends a complete drag to the view's event binding rather than to the scroll rect. The delta is
  // equal on both axes, so one helper serves both directions, and the 1.1 s at the end give the
  // glide time to finish.
  void Release(float dragStep) {
    auto* binding = vh::DynamicEventGameObject::Get(view);
    auto data = PointerAt(viewtest::kCentre);
    binding->OnInitializePotentialDrag(data);
    binding->OnBeginDrag(data);
    data.delta = Vector2{dragStep, dragStep};
    binding->OnDrag(data);
    binding->OnEndDrag(data);
    scene.game.StepSeconds(1.1);
  }

  uitest::UiTestScene scene;
  engine::GameObject* view = nullptr;
  vh::ScrollViewBase* scroll = nullptr;
  engine::RectTransform* gridRect = nullptr;
  GridLayoutGroup* grid = nullptr;
  GridChildOnCenter* carousel = nullptr;
  std::vector<int> entered;
  int centred = 0;
};

TEST_F(CarouselTest, StartSetsThePaddingAndReportsTheNearestChild) {
  Build(false);
  EXPECT_EQ(grid->padding().left, 810);
  // The bottom is padded as well, although this grid runs horizontally.
  EXPECT_EQ(grid->padding().bottom, 810);
  EXPECT_EQ(carousel->CurrentChild(), 2);
  // The starting child is reported once, and no other child is reported on the way.
  EXPECT_EQ(entered, (std::vector<int>{2}));
}

// The limit lies between 12 and 13 per drag event: at 12 the carousel glides back to child 2, at
// 13 it moves on by one. The direction depends on the axis: a positive delta leads to child 1 in a
// horizontal line but to child 3 in a vertical one.
TEST_F(CarouselTest, ReleaseSpeedDecidesBetweenTheCurrentChildAndItsNeighbour) {
  struct Case {
    bool vertical;
    float step;
    int expected;
  };
  const Case cases[] = {
      {false, 13, 1}, {false, 12, 2}, {false, -13, 3}, {false, -12, 2}, {true, 13, 3}, {true, -13, 1}, {true, 12, 2},
  };
  for (const Case& c : cases) {
    // Build makes a new carousel in the same scene, so the one from the previous case is removed
    // first and the counters start again from nothing.
    scene.game.world().DestroyImmediate(view);
    entered.clear();
    centred = 0;
    Build(c.vertical);
    Release(c.step);
    EXPECT_EQ(carousel->CurrentChild(), c.expected) << c.vertical << " " << c.step;
    // The chosen child must really stand in the middle, not just be the current one.
    EXPECT_NEAR(carousel->CalculateItemDisByCenter(c.expected), 0, 1e-3);
    EXPECT_EQ(centred, 1) << "one glide, one OnCenter";
  }
}

TEST_F(CarouselTest, GlideTargetsAreClampedToTheChildren) {
  Build(false);
  // The children run from 0 to 4, so -3 ends at the first and 9 at the last.
  for (auto [asked, expected] : {std::pair{-3, 0}, std::pair{9, 4}}) {
    carousel->SetChildToCenter(asked, 1);
    scene.game.StepSeconds(1.1);
    EXPECT_EQ(carousel->CurrentChild(), expected) << asked;
  }
}

TEST_F(CarouselTest, ScaledChildrenStayHitTestable) {
  Build(false);
  carousel->EnableScale = true;
  carousel->ScaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  gridRect->SetAnchoredPosition({-270, 0});  // child 2 a quarter of the 1080 width from the middle
  scene.game.StepFrames(2);
  engine::Transform* child = gridRect->GetChild(2);
  EXPECT_FLOAT_EQ(child->localScale().x, 1.5f);
  // Depth must stay at 1: a z scale of 0 would flatten the transform so that it has no inverse,
  // and a screen point could not be mapped back into the cell.
  EXPECT_FLOAT_EQ(child->localScale().z, 1.0f);
  auto data = PointerAt(engine::InputDriver::ScreenCentreOf(*RectOf(child->gameObject())));
  std::vector<engine::RaycastResult> hits;
  scene.raycaster->Raycast(data, hits);
  bool hit = false;
  // Looks through all the hits, since other graphics under the pointer may be reported too.
  for (const auto& h : hits) hit = hit || h.gameObject.get() == child->gameObject();
  EXPECT_TRUE(hit);
}

}  // namespace
