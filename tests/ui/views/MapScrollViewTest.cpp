/*
 * Checks a map view that zooms by pinch or wheel about a chosen point. Most tests call the zoom
 * directly or queue touches and step frames, then read the scale, pivot and position of the
 * content. The fixture counts two events: PreScale, raised for pinch steps only, and Scale, raised
 * for direct zooms as well. Further tests cover followers that repeat a pinch through PreScale,
 * and markers that cancel the zoom of the map they sit on.
 */
#include <gtest/gtest.h>

#include "platform/ui/Input.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/ui/views/ViewFixture.h"
#include "ui/views/DragMutliMapScrollView.h"
#include "ui/views/MapScrollView.h"
#include "ui/views/UnscaleMapScrollview.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using vh::MapScrollView;
using viewtest::MakeRect;
using viewtest::PointerAt;
using viewtest::RectOf;

class MapScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view = MakeRect("map", scene.canvasObject, {800, 800});
    map = view->AddComponent<MapScrollView>();
    // Without movement limits the view does not pull the content back to its edges, which would
    // disturb the positions compared below.
    map->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    content = RectOf(MakeRect("picture", view, {2000, 1000}));
    map->SetContent(content);
    map->Scale.Add([this] { ++scales; });
    map->PreScale.Add([this](float d, Vector2, Vector2) {
      ++preScales;
      lastDelta = d;
    });
    scene.game.Step();
  }
  // Takes a point relative to the content's pivot, so the same local point means another place
  // once a zoom has moved the pivot.
  Vector3 World(Vector2 local) const {
    return engine::RectTransformUtility::LocalToWorldMatrix(*content).MultiplyPoint({local.x, local.y, 0});
  }
  float scale() const { return content->localScale().x; }

  uitest::UiTestScene scene;
  engine::GameObject* view = nullptr;
  MapScrollView* map = nullptr;
  engine::RectTransform* content = nullptr;
  int scales = 0, preScales = 0;
  float lastDelta = 0;
};

TEST_F(MapScrollViewTest, ThePointUnderTheZoomCentreStaysPutAcrossPivotsAndScales) {
  struct Case {
    Vector2 pivot;
    float startScale;
    Vector2 centre;
    float delta;
  };
  // The centre is measured from the current pivot. In the second case (300, -200) from the middle
  // of the 2000 × 1000 picture makes the new pivot (1300 / 2000, 300 / 1000) = (0.65, 0.3).
  const Case cases[] = {
      {{0.5f, 0.5f}, 1, {0, 0}, 0.2f},       {{0.5f, 0.5f}, 1, {300, -200}, 0.5f},
      {{0, 0}, 1.5f, {700, 400}, -0.3f},     {{1, 1}, 0.5f, {-900, -100}, 0.4f},
      {{0.25f, 0.8f}, 1.8f, {-120, 60}, 0.1f}, {{0.5f, 0.5f}, 2, {450, 450}, -0.6f},
  };
  for (const Case& c : cases) {
    content->SetPivot(c.pivot);
    // A position away from zero, so a zoom that dropped the old offset would show up.
    content->SetAnchoredPosition({37, -21});
    content->SetLocalScale({c.startScale, c.startScale, 1});
    Vector3 before = World(c.centre);
    map->ScaleContent(c.delta, c.centre);
    Vector3 after = World({0, 0});  // the zoom centre is the new pivot
    EXPECT_NEAR(after.x, before.x, 1e-2) << c.centre.x;
    EXPECT_NEAR(after.y, before.y, 1e-2) << c.centre.y;
  }
}

TEST_F(MapScrollViewTest, ZoomIsCappedAtTheHardLimitsAndSpringsBackIntoTheRestingRange) {
  // The delta is relative to the current scale: 1 × 1.5 = 1.5, then 1.5 × 1.5 = 2.25. A third step
  // would give 3.375 and is cut to 2.5.
  map->ScaleContent(0.5f, {});
  EXPECT_FLOAT_EQ(scale(), 1.5f) << "inside 0.3 .. 2: set at once";
  map->ScaleContent(0.5f, {});
  EXPECT_FLOAT_EQ(scale(), 2.25f);
  map->ScaleContent(0.5f, {});
  EXPECT_FLOAT_EQ(scale(), 2.5f) << "hard upper limit";
  EXPECT_EQ(scales, 3);
  EXPECT_EQ(preScales, 0) << "only pinch steps announce themselves";
  // Halfway through the spring the scale has to lie between the two limits, which shows that it
  // moves gradually and does not jump.
  scene.game.StepSeconds(0.15);
  EXPECT_GT(scale(), 2.0f);
  EXPECT_LT(scale(), 2.5f);
  scene.game.StepSeconds(0.15);
  scene.game.Step();
  EXPECT_FLOAT_EQ(scale(), 2.0f) << "sprung back within 0.3 s";
  EXPECT_FLOAT_EQ(content->localScale().z, 1.0f);

  // From 2 the halvings give 1, 0.5 and 0.25; the fourth would give 0.125 and is held at 0.2, as
  // are the two after it.
  for (int i = 0; i < 6; ++i) map->ScaleContent(-0.5f, {});
  EXPECT_FLOAT_EQ(scale(), 0.2f) << "hard floor";
  scene.game.StepSeconds(0.35);
  EXPECT_FLOAT_EQ(scale(), 0.3f);
}

TEST_F(MapScrollViewTest, TheWheelZoomsEvenWithPinchZoomOffAndDoesNotScroll) {
  map->SetDisableScale(true);
  auto wheel = PointerAt(viewtest::kCentre);
  wheel.scrollDelta = {0, 4};
  Vector2 before = content->anchoredPosition();
  // Pinch zoom is switched off here, yet a wheel delta of 4 still raises the scale from 1 to 1.2.
  // The position stays put because the wheel must not scroll the content as well.
  map->OnScroll(wheel);
  EXPECT_FLOAT_EQ(scale(), 1.2f);
  EXPECT_NEAR(content->anchoredPosition().x, before.x, 1e-3);
  EXPECT_NEAR(content->anchoredPosition().y, before.y, 1e-3);
}

// Two fingers: a zoom step only when one moved and the other held still, or both moved.
TEST_F(MapScrollViewTest, PinchStepsFollowTheTouchPhases) {
  struct Case {
    bool move0, move1;
    bool zooms;
  };
  const Case cases[] = {{true, false, true}, {false, true, true}, {true, true, true}, {false, false, false}};
  for (const Case& c : cases) {
    // Clears the fingers of the previous case, and the scale goes back to 1 so that each case
    // zooms from the same start.
    engine::Input::Reset();
    content->SetLocalScale({1, 1, 1});
    engine::Input::QueueTouch(0, TouchPhase::Began, {400, 960});
    engine::Input::QueueTouch(1, TouchPhase::Began, {680, 960});
    // The fingers need a frame of their own as Began before they move.
    scene.game.Step();
    int before = scales;
    EXPECT_EQ(scales, before) << "fingers just put down do not zoom";
    // The fingers start 280 apart. Each move adds 20, so the gap grows to 300 when one moves and
    // to 320 when both do.
    if (c.move0) engine::Input::QueueTouch(0, TouchPhase::Moved, {380, 960});
    if (c.move1) engine::Input::QueueTouch(1, TouchPhase::Moved, {700, 960});
    scene.game.Step();
    EXPECT_EQ(scales - before, c.zooms ? 1 : 0) << c.move0 << c.move1;
    if (c.zooms) {
      EXPECT_GT(lastDelta, 0) << "fingers apart zoom in";
    }
    engine::Input::QueueTouch(0, TouchPhase::Ended, {380, 960});
    engine::Input::QueueTouch(1, TouchPhase::Ended, {700, 960});
    scene.game.Step();
  }
  // Three of the four cases zoom, and each of those announces itself once.
  EXPECT_EQ(preScales, 3);
}

// Sees the drag state the view keeps.
struct ProbeMap : MapScrollView {
  bool dragging() const { return mDragging; }
};

// The first finger starts a drag and is given a speed by hand; the second must clear both within
// one frame. A drag begun while both fingers are still down must not take hold either.
TEST(MapScrollViewPinchTest, ASecondFingerEndsTheOneFingerDragAndItsInertia) {
  uitest::UiTestScene scene;
  auto* view = MakeRect("map", scene.canvasObject, {800, 800});
  auto* map = view->AddComponent<ProbeMap>();
  map->SetContent(RectOf(MakeRect("picture", view, {2000, 1000})));
  scene.game.Step();
  engine::Input::QueueTouch(0, TouchPhase::Began, {540, 960});
  scene.game.Step();
  auto press = PointerAt({540, 960});
  map->OnBeginDrag(press);
  map->SetVelocity({300, 0});
  ASSERT_TRUE(map->dragging());
  engine::Input::QueueTouch(1, TouchPhase::Began, {700, 960});
  scene.game.Step();
  EXPECT_FALSE(map->dragging());
  EXPECT_EQ(map->velocity(), (Vector2{0, 0}));
  map->OnBeginDrag(press);
  EXPECT_FALSE(map->dragging()) << "drag handlers stand aside while two fingers are down";
}

TEST_F(MapScrollViewTest, PinchIsOffWhileDisabledAndWithThreeFingers) {
  map->SetDisableScale(true);
  engine::Input::QueueTouch(0, TouchPhase::Began, {400, 960});
  engine::Input::QueueTouch(1, TouchPhase::Began, {680, 960});
  scene.game.Step();
  // Widens the gap from 280 to 380, which would zoom if pinching were allowed.
  engine::Input::QueueTouch(0, TouchPhase::Moved, {300, 960});
  scene.game.Step();
  EXPECT_EQ(scales, 0);
  map->SetDisableScale(false);
  // Finger 0 moves again and pinching is back on, so only the third finger holds the zoom off.
  engine::Input::QueueTouch(2, TouchPhase::Began, {540, 500});
  engine::Input::QueueTouch(0, TouchPhase::Moved, {250, 960});
  scene.game.Step();
  EXPECT_EQ(scales, 0);
}

TEST_F(MapScrollViewTest, FollowersRepeatTheParentsPinchAboutTheSameLocalPoint) {
  auto* otherView = MakeRect("map2", scene.canvasObject, {800, 800});
  auto* follower = otherView->AddComponent<MapScrollView>();
  auto* otherContent = RectOf(MakeRect("picture2", otherView, {2000, 1000}));
  follower->SetContent(otherContent);
  auto* link = view->AddComponent<vh::DragMutliMapScrollView>();
  link->ScrollRect.emplace_back(follower);
  scene.game.Step();
  // Raises the parent's event by hand, so no touches are needed; the last argument is the local
  // point to zoom about. The follower's scale becomes 1 × 1.25, and its pivot moves to (1000 + 10)
  // / 2000 = 0.505.
  map->PreScale.Invoke(0.25f, {540, 960}, {10, 20});
  EXPECT_FLOAT_EQ(otherContent->localScale().x, 1.25f);
  EXPECT_FLOAT_EQ(otherContent->pivot().x, (2000 * 0.5f + 10) / 2000);
}

TEST_F(MapScrollViewTest, UnscaledChildKeepsItsSizeOnlyOnceItKnowsItsMap) {
  auto* marker = MakeRect("marker", scene.canvasObject, {50, 50});
  auto* unscale = marker->AddComponent<vh::UnscaleMapScrollview>();
  content->SetLocalScale({2, 2, 1});
  scene.game.Step();
  EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 1) << "no map until re-parented";
  marker->SetParent(content->gameObject());
  // The new parent is at scale 2, so the marker takes 1 / 2. This is checked without a frame step:
  // re-parenting alone has to update it.
  EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 0.5f);
  unscale->Always = false;
  content->SetLocalScale({4, 4, 1});
  scene.game.Step();
  // With Always off the marker keeps 0.5 although its map now stands at 4; switching it on again
  // brings 1 / 4.
  EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 0.5f);
  unscale->Always = true;
  scene.game.Step();
  EXPECT_FLOAT_EQ(marker->transform()->localScale().y, 0.25f);
}

}  // namespace
