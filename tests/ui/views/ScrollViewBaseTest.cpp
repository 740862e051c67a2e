/*
 * Drives one scroll view through real frames of a small UI scene and compares its content
 * position, velocity and events with values worked out by hand or by a model written into the
 * test. Build sets up the view, content and event recording, and has to come first, because the
 * shared pointers are null until it has run. Pointer and wheel input goes straight to the view's
 * handlers; springing back, gliding and the per-frame events need a stepped game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/math/Mathf.h"
#include "tests/ui/views/ViewFixture.h"
#include "ui/views/ScrollViewBase.h"

namespace {

using engine::ScrollRect;
using vh::ScrollViewBase;
using viewtest::kCentre;
using viewtest::MakeRect;
using viewtest::PointerAt;
using viewtest::RectOf;
using viewtest::Vector2;

class ScrollViewBaseTest : public ::testing::Test {
 protected:
  // Steps one frame and then empties the event list, so that events raised while the new content
  // settles do not count in a test.
  void Build(Vector2 contentSize, Vector2 pivot = {0.5f, 0.5f}) {
    view = MakeRect("view", scene.canvasObject, {400, 400});
    scroll = view->AddComponent<ScrollViewBase>();
    content = RectOf(MakeRect("content", view, contentSize));
    content->SetPivot(pivot);
    scroll->SetContent(content);
    scroll->LateUpdateFinished.Add([this] { order.push_back("finished"); });
    scroll->onValueChanged().Add([this](Vector2) { order.push_back("changed"); });
    scene.game.Step();
    order.clear();
  }

  uitest::UiTestScene scene;
  engine::GameObject* view = nullptr;
  ScrollViewBase* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  std::vector<const char*> order;
};

// Content 200 x 200 inside the 400 x 400 view: the box counts as the view's size around the
// content's pivot, so only the pivot and the offset decide the reading.
TEST_F(ScrollViewBaseTest, NormalisedPositionOfContentSmallerThanTheView) {
  // Take pivot 0 at -201. The box, counted as 400 wide, spans -201 to 199 while the view spans
  // -200 to 200, so the view's lower edge lies 1 unit inside and x reads 1. At -199 the box starts
  // after the view's edge and y reads 0.
  struct Case {
    Vector2 pivot;
    Vector2 position;
    Vector2 expected;
  };
  const Case cases[] = {
      {{0.5f, 0.5f}, {0, 0}, {0, 0}},      // boxes coincide: lower edges equal
      {{0.5f, 0.5f}, {10, 10}, {0, 0}},    // content box above and right of the view
      {{0.5f, 0.5f}, {-10, -10}, {1, 1}},  // view's lower edge beyond the content's
      {{0, 0}, {-200, -200}, {0, 0}},      // pinned bottom-left: box centred on the view
      {{0, 0}, {-201, -199}, {1, 0}},
      {{1, 1}, {200, 200}, {0, 0}},
      {{1, 1}, {199, 201}, {1, 0}},
  };
  Build({200, 200});
  for (const Case& c : cases) {
    content->SetPivot(c.pivot);
    content->SetAnchoredPosition(c.position);
    Vector2 p = scroll->normalizedPosition();
    EXPECT_EQ(p.x, c.expected.x) << c.pivot.x << "," << c.position.x;
    EXPECT_EQ(p.y, c.expected.y) << c.pivot.y << "," << c.position.y;
  }
}

TEST_F(ScrollViewBaseTest, ElasticPullMovesByTheRubberBandAndSpringsBackOnTheSmoothDampCurve) {
  Build({400, 2000});
  scroll->SetHorizontal(false);
  // Top of a 2000 high content centred: y = -800 shows its top edge at the view's top.
  content->SetAnchoredPosition({0, -800});
  scene.game.Step();
  auto press = PointerAt(kCentre);
  scroll->OnInitializePotentialDrag(press);
  scroll->OnBeginDrag(press);
  auto pull = PointerAt(kCentre - Vector2{0, 200});
  scroll->OnDrag(pull);
  float over = 200;  // pulled down past the top edge
  // For 200 units of pull, 200 * 0.55 / 400 = 0.275 and 1 - 1 / 1.275 = 0.2157. Times the view's
  // 400 this gives 86.27, so the content rests at about -886.27 instead of -1000.
  float expected = -800 - (1 - 1 / (over * 0.55f / 400 + 1)) * 400;
  EXPECT_NEAR(content->anchoredPosition().y, expected, 1e-3);
  scroll->OnEndDrag(pull);
  // The model below starts with velocity 0, so speed left from the drag has to be cleared first.
  scroll->StopMovement();

  // The spring, frame by frame, against the smooth damp of a critically damped spring.
  float y = content->anchoredPosition().y, velocity = 0;
  const float dt = static_cast<float>(vhtest::TestGame::kFrame);
  for (int frame = 0; frame < 40; ++frame) {
    // y + offset is the target, -800, whatever y is. In the first frame the offset is about 86.27.
    float offset = -800 - y;
    // With a smooth time of 0.1, omega is 20. At 60 frames per second x is 1/3 and e about 0.717,
    // so the first frame moves y from -886.27 to about -882.44.
    float omega = 2 / 0.1f, x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = -offset, t = (velocity + omega * change) * dt;
    velocity = (velocity - omega * t) * e;
    float next = y + offset + (change + t) * e;
    // The product is positive only when next lies beyond the target on the side the spring is
    // moving towards.
    if ((next - (y + offset)) * offset > 0) {  // never past the target
      next = y + offset;
      velocity = 0;
    }
    if (std::fabs(velocity) < 1) velocity = 0;
    y = next;
    scene.game.Step();
    // Stops at the first frame that differs, since later frames build on its position and
    // velocity.
    ASSERT_NEAR(content->anchoredPosition().y, y, 0.05f) << "frame " << frame;
    ASSERT_NEAR(scroll->velocity().y, velocity, 0.5f) << "frame " << frame;
  }
  scene.game.StepSeconds(1);
  EXPECT_NEAR(content->anchoredPosition().y, -800, 0.5f);
  EXPECT_EQ(scroll->velocity().y, 0) << "cut to 0 below 1 unit per second";
}

TEST_F(ScrollViewBaseTest, InertiaKeepsTheDecelerationRatePerSecondAndStopsBelowOneUnit) {
  // The glide covers about 250 units in all, so content this high keeps both edges out of reach
  // and no spring mixes into the result.
  Build({400, 100000});
  scroll->SetHorizontal(false);
  scroll->SetVelocity({0, 500});
  float y = content->anchoredPosition().y, v = 500;
  const float dt = static_cast<float>(vhtest::TestGame::kFrame);
  for (int frame = 0; frame < 60; ++frame) {
    // The per-second rate is spread over frames as a power of dt: 60 factors multiply to 0.135,
    // which takes 500 down to 67.5.
    v *= std::pow(0.135f, dt);
    y += v * dt;
    scene.game.Step();
    ASSERT_NEAR(scroll->velocity().y, v, 1e-2) << frame;
    ASSERT_NEAR(content->anchoredPosition().y, y, 1e-2) << frame;
  }
  EXPECT_NEAR(scroll->velocity().y, 500 * 0.135f, 0.05f) << "86.5 % lost over one second";
  // At this rate 500 falls below 1 after about 3.1 seconds, well within the 5 seconds run by now.
  scene.game.StepSeconds(4);
  EXPECT_EQ(scroll->velocity().y, 0);
  float rest = content->anchoredPosition().y;
  scene.game.StepFrames(5);
  EXPECT_EQ(content->anchoredPosition().y, rest);
}

TEST_F(ScrollViewBaseTest, LateUpdateFinishedIsTheLastStepOfEveryFrameWithContent) {
  Build({400, 2000});
  scene.game.Step();
  EXPECT_EQ(order, (std::vector<const char*>{"finished"})) << "raised when nothing moved";
  order.clear();
  content->SetAnchoredPosition({0, 30});
  scene.game.Step();
  // The size has to hold before the two entries are read by index.
  ASSERT_EQ(order.size(), 2u);
  EXPECT_STREQ(order[0], "changed");
  EXPECT_STREQ(order[1], "finished");
  order.clear();
  scroll->SetContent(nullptr);
  scene.game.StepFrames(3);
  EXPECT_TRUE(order.empty()) << "not raised without content";
}

TEST_F(ScrollViewBaseTest, OnlyVerticalWheelTakesTheLargerHorizontalMovement) {
  Build({400, 2000});
  scroll->SetHorizontal(false);
  auto wheel = PointerAt(kCentre);
  // The sideways amount is the larger one, so it replaces the 5 and keeps its sign. Adding the two
  // would give -25.
  wheel.scrollDelta = {-30, 5};
  scroll->OnScroll(wheel);
  EXPECT_EQ(content->anchoredPosition(), (Vector2{0, -30}));
  EXPECT_EQ(scroll->velocity(), (Vector2{0, 0})) << "the wheel sets no velocity";
}

}  // namespace
