/*
 * Checks how a scroll view moves its content under drags, wheel turns, direct setters and a
 * scrollbar. The content is 3000 high in a 400 high view, so y() runs from 0 at the top to 2600 at
 * the bottom, while the normalised position runs the other way, from 1 to 0. Gestures are queued
 * on the scripted driver and take effect as frames are stepped. Positions reported by the view are
 * collected in a list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "tests/platform/ui/EventRecorder.h"
#include "tests/platform/ui/UiTestScene.h"

namespace {

using engine::ScrollRect;
using engine::Vector2;
using uitest::MakeRect;
using uitest::RectOf;

constexpr Vector2 kCentre{540, 960};

// A 400 x 400 view in the middle of the screen over a 400 x 3000 content pinned to its top.
class ScrollRectFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    view = MakeRect("view", scene.canvasObject, {400, 400});
    view->AddComponent<engine::Image>();
    view->AddComponent<engine::RectMask2D>();
    scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    content = RectOf(MakeRect("content", view, {400, 3000}));
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    scroll->SetContent(content);
    scroll->onValueChanged().Add([this](Vector2 p) { reported.push_back(p); });
    scene.game.Step();
  }
  // Drags on the view by dy screen pixels over the given frames and lets go.
  void Drag(float dy, int frames) {
    scene.driver.Drag(scene.nextFrame(), {kCentre, kCentre + Vector2{0, dy}}, frames);
    // A drag takes one frame for the press, the given number of moves and one frame for the
    // release, so this returns with the finger lifted.
    scene.game.StepFrames(frames + 2);
  }
  float y() const { return content->anchoredPosition().y; }

  uitest::UiTestScene scene;
  engine::GameObject* view = nullptr;
  ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  std::vector<Vector2> reported;
};

TEST_F(ScrollRectFixture, FreeMovementKeepsTheDecelerationRatePerSecondAndStops) {
  Drag(200, 10);  // upwards: the content moves up, y grows
  float start = y();
  EXPECT_GT(start, 150);
  float v0 = scroll->velocity().y;
  ASSERT_GT(v0, 100);
  // 60 frames make one second, after which 0.135 of the velocity should be left.
  scene.game.StepFrames(60);
  EXPECT_NEAR(scroll->velocity().y / v0, 0.135f, 0.002f);
  EXPECT_GT(y(), start);
  // Even from 1200 units per second, the finger's pace of 20 px per frame, 0.135 per second brings
  // the velocity below 1 after about 3.5 s.
  scene.game.StepSeconds(6);
  EXPECT_EQ(scroll->velocity().y, 0) << "cut to 0 below 1 unit per second";
  float rest = y();
  scene.game.StepFrames(10);
  EXPECT_EQ(y(), rest);
}

TEST_F(ScrollRectFixture, AnElasticPullMovesByTheRubberBandAndSpringsBack) {
  scene.driver.Drag(scene.nextFrame(), {kCentre, kCentre + Vector2{0, -200}}, 10);
  scene.game.StepFrames(11);  // pointer still down at the far end
  // The drag began once the finger was 20 px away, so the pull is 180 px.
  float expected = -ScrollRect::RubberDelta(180, 400);
  EXPECT_NEAR(y(), expected, 0.01);
  EXPECT_GT(y(), -180);
  scene.game.StepFrames(2);  // released
  scene.game.StepSeconds(1);
  EXPECT_NEAR(y(), 0, 0.5);
  EXPECT_EQ(scroll->velocity().y, 0);
  EXPECT_FALSE(reported.empty());
}

TEST_F(ScrollRectFixture, ClampedContentNeverLeavesTheView) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Drag(-300, 5);
  EXPECT_EQ(y(), 0);
  scene.driver.Wheel(scene.nextFrame(), kCentre, {0, 5});  // wheel down past the top: no room
  scene.game.StepFrames(2);
  EXPECT_EQ(y(), 0);
  // Jumps to the bottom, where the upward drag of 600 and the movement after its release have no
  // room left.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(y(), 2600);
  Drag(600, 5);
  scene.game.StepSeconds(2);
  EXPECT_FLOAT_EQ(y(), 2600);
}

TEST_F(ScrollRectFixture, NormalisedPositionRunsFromBottomToTop) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(y(), 2600 * 0.75f);
  scroll->SetVelocity({0, 50});
  scroll->SetVerticalNormalizedPosition(0.25f + 0.005f / 2600);  // moves 0.005: nothing happens
  EXPECT_FLOAT_EQ(y(), 2600 * 0.75f);
  // A move this small is dropped without touching the velocity, so the 50 set above is still
  // there.
  EXPECT_EQ(scroll->velocity().y, 50);
  // Drops reports from before this point. The velocity then moves the content by 50 / 60, about
  // 0.8 units, which gives one report and hardly changes 0.25.
  reported.clear();
  scene.game.Step();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NEAR(reported[0].y, 0.25f, 0.02f);
}

TEST_F(ScrollRectFixture, AHorizontalWheelScrollsAVerticalOnlyView) {
  // With a sensitivity of 10, the wheel's 4 becomes 40 units of vertical movement.
  scroll->SetScrollSensitivity(10);
  scene.driver.Wheel(scene.nextFrame(), kCentre, {4, 1});
  scene.game.Step();
  // |x| wins and takes the place of y (which the wheel's sign flip does not touch).
  EXPECT_FLOAT_EQ(y(), 40);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(ScrollRectFixture, ContentSmallerThanTheViewReadsAsAtAnEnd) {
  content->SetSizeDelta({400, 100});
  scene.game.Step();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  content->SetPivot({0.5f, 0});
  content->SetAnchoredPosition({0, -400});  // sits at the view's bottom: treated as filling the view
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  // The content's bottom is now 50 below the view's. The value is read without a Step, so no frame
  // can move the content first.
  content->SetAnchoredPosition({0, -450});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectFixture, ADragStartedOnAListItemScrollsAndDoesNotClick) {
  auto log = std::make_shared<uitest::EventLog>();
  auto* item = MakeRect("item", content->gameObject(), {400, 100});
  RectOf(item)->SetAnchorMin({0.5f, 1});
  RectOf(item)->SetAnchorMax({0.5f, 1});
  RectOf(item)->SetAnchoredPosition({0, -200});  // under the view's centre
  item->AddComponent<engine::Image>();
  item->AddComponent<uitest::ClickRecorder>(log);
  scene.game.Step();
  Drag(100, 5);
  EXPECT_GT(y(), 50);
  // The press goes to the item, which handles no drags, so the scroll view above it takes the drag
  // and the item gets its up event without a click.
  EXPECT_EQ(*log, (uitest::EventLog{"item:down", "item:up"}));
}

TEST_F(ScrollRectFixture, AScrollbarFollowsTheContentAndMovesIt) {
  auto* barObject = MakeRect("bar", view, {20, 400}, {210, 0});
  barObject->AddComponent<engine::Image>();
  auto* bar = barObject->AddComponent<engine::Scrollbar>();
  bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
  auto* handle = MakeRect("handle", barObject, {0, 0});
  bar->SetHandleRect(RectOf(handle));
  scroll->SetVerticalScrollbar(bar);
  scene.game.StepFrames(2);
  EXPECT_NEAR(bar->size(), 400.0f / 3000, 1e-4);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  // Moves the content at once, with no Step in between; 0 is the bottom because the bar runs from
  // bottom to top.
  bar->SetValue(0);
  EXPECT_FLOAT_EQ(y(), 2600);
  EXPECT_FLOAT_EQ(RectOf(handle)->anchorMin().y, 0);
}

}  // namespace
