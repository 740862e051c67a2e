/*
 * Checks the conversions between a rect's local space, the world and the screen, mostly under a
 * canvas drawn at half size. The fixture sets a 540 by 960 screen against a 1080 by 1920
 * reference, so lengths in canvas units are halved in pixels. In the corner arrays index 0 is
 * bottom-left and index 2 is top-right. The last test works out scale factors on a scaler of its
 * own, without a scene.
 */
#include <gtest/gtest.h>

#include "platform/ui/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/platform/ui/UiTestScene.h"

namespace {

using engine::RectTransformUtility::GetWorldCorners;
using engine::Vector2;
using engine::Vector3;
using uitest::RectOf;

// Compares x and y and leaves z out, since the expected corners are points on the screen.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

class RectGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    // Half the reference size: everything on screen at half scale.
    engine::DeviceProfile profile;
    profile.width = 540;
    profile.height = 960;
    engine::Screen::SetProfile(profile);
    auto* scaler = scene.canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    // Lets the scaler act before a test reads the canvas. 540 / 1080 and 960 / 1920 are both 0.5,
    // so the balance between width and height plays no part.
    scene.game.Step();
  }
  uitest::UiTestScene scene;
};

TEST_F(RectGeometry, ScaledCanvasKeepsTheReferenceSizeAndCoversTheScreen) {
  EXPECT_FLOAT_EQ(scene.canvas->scaleFactor(), 0.5f);
  EXPECT_EQ(RectOf(scene.canvasObject)->rect().size(), (Vector2{1080, 1920}));
  auto corners = GetWorldCorners(*RectOf(scene.canvasObject));
  ExpectNear(corners[0], {0, 0});
  ExpectNear(corners[2], {540, 960});
}

TEST_F(RectGeometry, PinnedAndStretchedAnchorsGiveScreenCornersUnderTheScale) {
  auto* pinned = engine::GameObject::CreateUI("pinned", scene.canvasObject);
  auto* rt = RectOf(pinned);
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot({0, 1});
  rt->SetSizeDelta({200, 100});
  rt->SetAnchoredPosition({20, -30});
  // In canvas units the left edge is 20 and the top 1920 - 30 = 1890, so the right edge is 220 and
  // the bottom 1790. Halved, that gives (10, 895) and (110, 945). The corners are read without a
  // Step after the setters.
  auto corners = GetWorldCorners(*rt);
  ExpectNear(corners[0], {10, 895});   // bottom-left
  ExpectNear(corners[2], {110, 945});  // top-right

  auto* stretched = engine::GameObject::CreateUI("stretched", scene.canvasObject);
  auto* st = RectOf(stretched);
  st->SetAnchorMin({0, 0});
  st->SetAnchorMax({1, 1});
  st->SetOffsetMin({10, 10});
  st->SetOffsetMax({-10, -10});
  corners = GetWorldCorners(*st);
  ExpectNear(corners[0], {5, 5});
  ExpectNear(corners[2], {535, 955});
  // The inset of 10 units is 5 px on screen, so x = 6 lies just inside the left edge and x = 4
  // just outside.
  EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(*st, {6, 6}, nullptr));
  EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(*st, {4, 6}, nullptr));
}

TEST_F(RectGeometry, ScreenPointsRoundTripThroughRotatedAndScaledRects) {
  auto* camObject = engine::GameObject::Create("Camera");
  camObject->transform()->SetLocalPosition({3, -2, -10});
  auto* camera = camObject->AddComponent<engine::Camera>();
  auto* camCanvasObject = engine::GameObject::CreateUI("CameraCanvas");
  auto* camCanvas = camCanvasObject->AddComponent<engine::Canvas>();
  camCanvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  camCanvas->SetWorldCamera(camera);
  scene.game.Step();

  // A zero z scale (a carousel's snapped item) must not break the 2D hit test.
  for (float zScale : {1.0f, 0.0f})
  for (engine::GameObject* root : {scene.canvasObject, camCanvasObject}) {
    SCOPED_TRACE(root->name() + " z scale " + std::to_string(zScale));
    auto* item = uitest::MakeRect("item", root, {300, 120}, {40, -70});
    RectOf(item)->SetLocalEulerAngles({0, 0, 30});
    // With a z scale of 0 the rect's full matrix has no inverse, so the way back from the screen
    // cannot rest on inverting it.
    RectOf(item)->SetLocalScale({1.5f, 0.75f, zScale});
    // The overlay canvas is converted without a camera; the camera canvas needs the same one in
    // both directions.
    const engine::Camera* eye = root == camCanvasObject ? camera : nullptr;
    Vector2 local{-80, 25};
    Vector3 world = engine::RectTransformUtility::LocalToWorldMatrix(*RectOf(item)).MultiplyPoint(local);
    Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(eye, world);
    Vector2 back;
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*RectOf(item), screen, eye, back));
    EXPECT_NEAR(back.x, local.x, 1e-2);
    EXPECT_NEAR(back.y, local.y, 1e-2);
  }
  // The camera canvas fills the camera's view: its corners are the screen's corners.
  auto corners = GetWorldCorners(*RectOf(camCanvasObject));
  Vector2 bottomLeft = camera->WorldToScreenPoint(corners[0]);
  Vector2 topRight = camera->WorldToScreenPoint(corners[2]);
  EXPECT_NEAR(bottomLeft.x, 0, 1e-2);
  EXPECT_NEAR(bottomLeft.y, 0, 1e-2);
  EXPECT_NEAR(topRight.x, 540, 1e-2);
  EXPECT_NEAR(topRight.y, 960, 1e-2);
}

TEST(CanvasScalerMatch, BlendsWidthAndHeightOnALogScale) {
  engine::CanvasScaler scaler;
  scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({1080, 1920});
  // For the first three cases the width ratio is 2 and the height ratio 1. Blending their
  // logarithms at 0.5 gives 2 to the power of 0.5, about 1.414, where a plain average would give
  // 1.5. In the last case both ratios are 1, so the match has no effect.
  struct Case {
    Vector2 screen;
    float match;
    float expected;
  } cases[] = {
      {{2160, 1920}, 0.0f, 2.0f},   // width matched
      {{2160, 1920}, 1.0f, 1.0f},   // height matched
      {{2160, 1920}, 0.5f, 1.41421356f},
      {{1080, 1920}, 0.3f, 1.0f},
  };
  for (const auto& c : cases) {
    scaler.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen, 420), c.expected, 1e-4) << c.match;
  }
  // Expand takes the smaller ratio and Shrink the larger. The match of 0.3 left over from the loop
  // must not count, or the result would be about 1.62.
  scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({2160, 1920}, 420), 1.0f);
  scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Shrink);
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({2160, 1920}, 420), 2.0f);
}

}  // namespace
