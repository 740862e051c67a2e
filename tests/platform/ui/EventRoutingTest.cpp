/*
 * Tests how pointer input finds its target and which handlers hear about it. The fixture puts
 * rects on a test canvas, queues taps and drags on a scripted driver or feeds mouse input
 * directly, and steps the game so that the events are delivered. Recorder components append
 * strings such as "below:click" to one shared log, which the tests compare in order. Scene changes
 * are followed by a Step before the next input, and a log with entries is cleared before the next
 * gesture is checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "tests/platform/ui/EventRecorder.h"
#include "tests/platform/ui/UiTestScene.h"

namespace {

using engine::Vector2;
using uitest::EventLog;
using uitest::MakeRect;

constexpr Vector2 kCentre{540, 960};

class EventRouting : public ::testing::Test {
 protected:
  // The image makes the rect a hit target and the recorder gives it handlers, so a tap shows up in
  // the log under its name.
  engine::GameObject* Button(const std::string& name, engine::GameObject* parent, Vector2 size, Vector2 at = {}) {
    auto* o = MakeRect(name, parent, size, at);
    o->AddComponent<engine::Image>();
    o->AddComponent<uitest::ClickRecorder>(log);
    return o;
  }
  // The tap is queued for the next frame, so nothing is logged until the steps run; they cover
  // both the press and the release.
  void TapAndSettle(Vector2 where) {
    scene.driver.Tap(scene.nextFrame(), where);
    scene.game.StepFrames(3);
  }

  uitest::UiTestScene scene;
  std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
};

// Both rects are centred and the later one lies on top. It reaches 100 px from the centre and the
// lower one 200, so a tap at 150 px finds just "below".
TEST_F(EventRouting, ATapReachesOnlyTheTopmostTargetInDrawOrder) {
  Button("below", scene.canvasObject, {400, 400});
  Button("above", scene.canvasObject, {200, 200});
  scene.game.Step();
  TapAndSettle(kCentre);
  EXPECT_EQ(*log, (EventLog{"above:down", "above:up", "above:click"}));
  log->clear();
  TapAndSettle(kCentre + Vector2{150, 0});  // only the lower one is there
  EXPECT_EQ(*log, (EventLog{"below:down", "below:up", "below:click"}));
}

TEST_F(EventRouting, CanvasGroupsLetTapsThroughOrStopThem) {
  Button("below", scene.canvasObject, {400, 400});
  auto* panel = MakeRect("panel", scene.canvasObject, {600, 600});
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  MakeRect("cover", panel, {600, 600})->AddComponent<engine::Image>();
  scene.game.Step();

  TapAndSettle(kCentre);
  EXPECT_TRUE(log->empty()) << "the cover has no handler but takes the tap";

  // The group's setting also covers its child: the cover's image stops taking the tap, which falls
  // to the button underneath.
  group->SetBlocksRaycasts(false);
  scene.game.Step();
  TapAndSettle(kCentre);
  EXPECT_EQ(*log, (EventLog{"below:down", "below:up", "below:click"}));

  // A nested group that ignores its parents blocks again.
  auto* inner = panel->transform()->GetChild(0)->gameObject()->AddComponent<engine::CanvasGroup>();
  inner->SetIgnoreParentGroups(true);
  log->clear();
  scene.game.Step();
  TapAndSettle(kCentre);
  EXPECT_TRUE(log->empty());
}

TEST_F(EventRouting, AnEventBubblesToTheNearestHandlerAbove) {
  auto* parent = Button("row", scene.canvasObject, {500, 200});
  auto* icon = MakeRect("icon", parent, {100, 100});
  icon->AddComponent<engine::Image>();  // a target without handlers
  scene.game.Step();
  TapAndSettle(kCentre);
  EXPECT_EQ(*log, (EventLog{"row:down", "row:up", "row:click"}));
}

TEST_F(EventRouting, AMaskedOutChildCannotBeHit) {
  auto* viewport = MakeRect("viewport", scene.canvasObject, {200, 200});
  viewport->AddComponent<engine::RectMask2D>();
  Button("inside", viewport, {100, 100});
  Button("outside", viewport, {100, 100}, {300, 0});  // entirely past the viewport's right edge
  scene.game.Step();
  // This point is inside the child's own rect, which spans 250 to 350 px right of the centre, but
  // the viewport's mask ends at 100 px.
  TapAndSettle(kCentre + Vector2{300, 0});
  EXPECT_TRUE(log->empty());
  TapAndSettle(kCentre);
  EXPECT_EQ(*log, (EventLog{"inside:down", "inside:up", "inside:click"}));
}

// The item handles clicks and the list handles drags, so a press concerns both. Once a drag
// begins, the item gets its up event before the first list:drag, and no click follows.
TEST_F(EventRouting, APressDraggedPastTheThresholdGivesNoClick) {
  auto* list = MakeRect("list", scene.canvasObject, {800, 800});
  list->AddComponent<engine::Image>();
  list->AddComponent<uitest::DragRecorder>(log);
  Button("item", list, {300, 300});
  scene.game.Step();
  ASSERT_EQ(scene.eventSystem->pixelDragThreshold(), 10);

  // 9 px: below the threshold, the press stays a click and no drag begins.
  scene.driver.Drag(scene.nextFrame(), {kCentre, kCentre + Vector2{0, 9}}, 3);
  scene.game.StepFrames(6);
  EXPECT_EQ(*log, (EventLog{"item:down", "list:potential", "item:up", "item:click"}));

  log->clear();
  // 60 px over 3 frames is 20 px per frame, so the first move already passes the threshold of 10,
  // and the three moves give three list:drag entries.
  scene.driver.Drag(scene.nextFrame(), {kCentre, kCentre + Vector2{0, 60}}, 3);
  scene.game.StepFrames(6);
  EXPECT_EQ(*log, (EventLog{"item:down", "list:potential", "list:begin", "item:up", "list:drag", "list:drag",
                            "list:drag", "list:end"}));
}

// The eye's offset and its roll of 10 degrees would shift the hits if the canvas did not follow
// the camera, because the taps are aimed at plain screen offsets.
TEST_F(EventRouting, ACameraCanvasTakesTapsThroughItsCameraBelowTheOverlays) {
  auto* eyeObject = engine::GameObject::Create("Camera");
  eyeObject->transform()->SetLocalPosition({50, 20, -10});
  eyeObject->transform()->SetLocalEulerAngles({0, 0, 10});
  auto* world = engine::GameObject::CreateUI("WorldCanvas");
  auto* canvas = world->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(eyeObject->AddComponent<engine::Camera>());
  canvas->SetSortingOrder(100);  // overlays still come first
  world->AddComponent<engine::GraphicRaycaster>();
  Button("far", world, {300, 300}, {200, 0});
  Button("near", world, {300, 300});
  Button("overlay", scene.canvasObject, {100, 100});
  scene.game.Step();

  // "far" spans 50 to 350 px right of the centre and "near" ends at 150, so at 200 px they do not
  // compete.
  TapAndSettle(kCentre + Vector2{200, 0});
  EXPECT_EQ(*log, (EventLog{"far:down", "far:up", "far:click"}));
  log->clear();
  TapAndSettle(kCentre);
  EXPECT_EQ(*log, (EventLog{"overlay:down", "overlay:up", "overlay:click"}));
  log->clear();
  TapAndSettle(kCentre + Vector2{0, 100});
  EXPECT_EQ(*log, (EventLog{"near:down", "near:up", "near:click"}));
}

TEST_F(EventRouting, TheMouseHoversPressesAndCountsClicks) {
  auto* panel = MakeRect("panel", scene.canvasObject, {600, 600});
  panel->AddComponent<uitest::HoverRecorder>(log);
  auto* button = Button("button", panel, {200, 200});
  button->AddComponent<uitest::HoverRecorder>(log);
  int lastClickCount = 0;
  // Writes the clickCount of the latest click to the caller's variable, which must stay alive as
  // long as clicks can arrive.
  struct Counter : engine::UIBehaviour, engine::IPointerClickHandler {
    explicit Counter(int& out) : count(out) {}
    void OnPointerClick(engine::PointerEventData& e) override { count = e.clickCount; }
    int& count;
  };
  button->AddComponent<Counter>(lastClickCount);
  panel->AddComponent<engine::Image>();
  scene.game.Step();

  engine::Input::QueueMouseMove(kCentre + Vector2{250, 0});  // over the panel only
  scene.game.Step();
  engine::Input::QueueMouseMove(kCentre);
  scene.game.Step();
  // Entering the child logs no panel:exit, because a pointer over the button still counts as being
  // over its parent.
  EXPECT_EQ(*log, (EventLog{"panel:enter", "button:enter"}));
  log->clear();
  for (int i = 0; i < 2; ++i) {
    engine::Input::QueueMouseButton(0, true);
    scene.game.Step();
    engine::Input::QueueMouseButton(0, false);
    scene.game.Step();
  }
  EXPECT_EQ(*log, (EventLog{"button:down", "button:up", "button:click", "button:down", "button:up", "button:click"}));
  EXPECT_EQ(lastClickCount, 2) << "a second press within 0.3 s";
  log->clear();
  engine::Input::QueueMouseMove({10, 10});
  scene.game.Step();
  EXPECT_EQ(*log, (EventLog{"panel:exit", "button:exit"})) << "in the order they were entered";
}

// A drag over 2 frames takes 4: Began, two moves of 30 px each, then Ended. In the fifth frame the
// touch is gone.
TEST_F(EventRouting, TouchesReportPhasesAndMovementPerFrame) {
  int start = scene.nextFrame();
  scene.driver.Drag(start, {{100, 100}, {100, 160}}, 2);
  scene.game.Step();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
  scene.game.Step();
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
  EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, (Vector2{0, 30}));
  scene.game.Step();
  EXPECT_EQ(engine::Input::GetTouch(0).position, (Vector2{100, 160}));
  scene.game.Step();
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
  scene.game.Step();
  EXPECT_EQ(engine::Input::touchCount(), 0);

  // With multi-touch off a second finger is not reported.
  engine::Input::SetMultiTouchEnabled(false);
  scene.driver.Pinch(scene.nextFrame(), kCentre, 100, 300, 2);
  scene.game.Step();
  EXPECT_EQ(engine::Input::touchCount(), 1);
  // This setting is not tied to the scene object, so leaving it off could carry over into later
  // tests.
  engine::Input::SetMultiTouchEnabled(true);
}

}  // namespace
