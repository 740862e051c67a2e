/*
 * Checks how the UI fits different screens: telling pads from phones, setting the canvas factor,
 * scaling objects to the root canvas and keeping panels inside the safe area. Where the screen
 * matters, a test sets the device profile through SetScreen first, because the code under test
 * reads the screen and the root scaler as shared state instead of taking them as arguments. It
 * then builds UI objects in the fixture's game, calls the component or lets a game step start it,
 * and compares factors, scales or anchors with the expected numbers.
 */
#include <gmock/gmock.h>

#include "tests/ui/screen/ScreenFixture.h"
#include "ui/screen/CustomCanvasScaler.h"
#include "ui/screen/IWindowRoot.h"
#include "ui/screen/SafeAreaPanel.h"
#include "ui/screen/UIScaler.h"
#include "ui/screen/UIUtility.h"

namespace {

using ScaleMode = engine::CanvasScaler::ScaleMode;

class ScreenAdaptationTest : public vhtest::ScreenFixture {};

TEST_F(ScreenAdaptationTest, APadIsAScreenWhoseShortSideIsAboveSixTenthsOfItsLongSide) {
  struct Case {
    int width, height;
    bool pad;
  };
  // Two rows straddle the limit: a single pixel takes 1200 / 2000 = 0.6 to 1201 / 2000 = 0.6005,
  // so turning the strict comparison into >= shows up here.
  const Case cases[] = {
      {1536, 2048, true},   // 0.75
      {2048, 1536, true},   // the same pad turned
      {1080, 1920, false},  // 0.5625
      {1200, 2000, false},  // exactly 0.6 is still a phone
      {1201, 2000, true},
      {1125, 2436, false},
  };
  for (const Case& c : cases) {
    // The orientation stays at SetScreen's default, Portrait, even for 2048 x 1536, so the answer
    // has to come from the two sizes alone.
    SetScreen(c.width, c.height);
    EXPECT_EQ(vh::UIUtility::IsPad(), c.pad) << c.width << " x " << c.height;
  }
}

TEST_F(ScreenAdaptationTest, CustomCanvasScalerSetsTheFactorByDeviceClass) {
  struct Case {
    const char* name;
    int width, height;
    vh::CustomCanvasScaler::ScaleType type;
    float expected;
  };
  // On a pad, Ratio multiplies the width relation by the device scale: 1536 / 1080 * 0.8 is about
  // 1.138. The landscape phone must still give 1.0, not 1920 / 1080 = 1.78. Fixed ignores the size
  // and takes the device scale as it is.
  const Case cases[] = {
      {"ratio on a portrait phone", 1080, 1920, vh::CustomCanvasScaler::ScaleType::Ratio, 1.0f},
      {"ratio on a landscape phone", 1920, 1080, vh::CustomCanvasScaler::ScaleType::Ratio, 1.0f},
      {"ratio on a pad", 1536, 2048, vh::CustomCanvasScaler::ScaleType::Ratio, 1536.0f / 1080.0f * 0.8f},
      {"fixed on a phone", 1080, 1920, vh::CustomCanvasScaler::ScaleType::Fixed, 1.25f},
      {"fixed on a pad", 1536, 2048, vh::CustomCanvasScaler::ScaleType::Fixed, 0.8f},
  };
  for (const Case& c : cases) {
    SetScreen(c.width, c.height);
    // A new canvas for each case keeps the factor of the previous case from hiding a scaler that
    // did nothing.
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    auto* custom = canvas->AddComponent<vh::CustomCanvasScaler>();
    custom->Type = c.type;
    custom->IPadScale = 0.8f;
    custom->IPhoneScale = c.type == vh::CustomCanvasScaler::ScaleType::Fixed ? 1.25f : 1.0f;
    EXPECT_FLOAT_EQ(scaler->scaleFactor(), 1.0f) << c.name << ": nothing happens before a size change";
    // Called by hand in place of a real resize; the check above pins that adding the component and
    // setting its fields leaves the factor at 1.
    custom->OnRectTransformDimensionsChange();
    EXPECT_NEAR(scaler->scaleFactor(), c.expected, 1e-4f) << c.name;
  }
}

TEST_F(ScreenAdaptationTest, ReferenceSizeAndUIScalerFollowTheRootCanvas) {
  struct Case {
    const char* name;
    ScaleMode mode;
    engine::Vector2 reference;
    float scaleFactor;
    float width, height, objectScale;
  };
  // With ScaleWithScreenSize the reference size is the reference resolution itself. With
  // ConstantPixelSize it is the screen divided by the factor, 1080 / 2 = 540 and 1920 / 2 = 960,
  // and the 800 x 600 reference is ignored. The object scale is that size relative to 1080 x 1920:
  // 1242 / 1080 = 1.15 and 540 / 1080 = 0.5.
  const Case cases[] = {
      {"scale with screen size at the base size", ScaleMode::ScaleWithScreenSize, {1080, 1920}, 1, 1080, 1920, 1.0f},
      {"scale with screen size at a larger reference", ScaleMode::ScaleWithScreenSize, {1242, 2208}, 1, 1242, 2208, 1.15f},
      {"constant pixels at factor 2", ScaleMode::ConstantPixelSize, {800, 600}, 2, 540, 960, 0.5f},
  };
  SetScreen(1080, 1920);
  for (const Case& c : cases) {
    rootScaler->SetUiScaleMode(c.mode);
    rootScaler->SetReferenceResolution(c.reference);
    rootScaler->SetScaleFactor(c.scaleFactor);
    EXPECT_FLOAT_EQ(vh::UIUtility::UIReferenceWidth(), c.width) << c.name;
    EXPECT_FLOAT_EQ(vh::UIUtility::UIReferenceHeight(), c.height) << c.name;

    engine::GameObject* object = engine::GameObject::CreateUI("Scaled");
    // A start scale other than 1 shows that UIScaler multiplies the scale it finds instead of
    // replacing it: at 1.15, x goes from 2 to 2.3 and z from 1 to 1.15.
    object->transform()->SetLocalScale({2, 2, 1});
    object->AddComponent<vh::UIScaler>();
    game.Step();  // scales at start
    EXPECT_NEAR(object->transform()->localScale().x, 2 * c.objectScale, 1e-4f) << c.name;
    EXPECT_NEAR(object->transform()->localScale().z, c.objectScale, 1e-4f) << c.name;
  }
}

TEST_F(ScreenAdaptationTest, SetBgFullScreenMakesASquareOfTheLongerReferenceSide) {
  rootScaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
  rootScaler->SetReferenceResolution({1080, 1920});
  engine::GameObject* bg = engine::GameObject::CreateUI("Bg");
  // The longer side, 1920, is used for both directions, so the background covers the canvas in
  // either orientation.
  vh::UIUtility::SetBgFullScreen(RectOf(bg));
  EXPECT_EQ(RectOf(bg)->sizeDelta(), engine::Vector2(1920, 1920));
  vh::UIUtility::SetBgFullScreen(nullptr);  // nothing to do
}

// One panel on one screen: safe is in pixels as x, y, width and height, while startMin and
// startMax are the anchors before the call and min and max those expected after it, as fractions
// of the screen. bottom goes into the panel's Bottom flag.
struct SafeAreaCase {
  const char* name;
  int width, height;
  engine::Rect safe;
  engine::Vector2 startMin, startMax;
  bool bottom;
  engine::Vector2 min, max;
};

class SafeAreaPanelTest : public vhtest::ScreenFixture {
 protected:
  // Sets the anchors before adding the component, so that they are already in place whenever the
  // panel first reads them.
  vh::SafeAreaPanel* Panel(engine::Vector2 min, engine::Vector2 max) {
    engine::GameObject* object = engine::GameObject::CreateUI("Panel");
    RectOf(object)->SetAnchorMin(min);
    RectOf(object)->SetAnchorMax(max);
    return object->AddComponent<vh::SafeAreaPanel>();
  }
  static void ExpectAnchors(const vh::SafeAreaPanel* panel, engine::Vector2 min, engine::Vector2 max, const char* name) {
    // The cast holds because Panel and the window test build their objects with CreateUI, which
    // gives them a RectTransform.
    const auto* rect = static_cast<const engine::RectTransform*>(panel->transform());
    EXPECT_NEAR(rect->anchorMin().x, min.x, 1e-5f) << name;
    EXPECT_NEAR(rect->anchorMin().y, min.y, 1e-5f) << name;
    EXPECT_NEAR(rect->anchorMax().x, max.x, 1e-5f) << name;
    EXPECT_NEAR(rect->anchorMax().y, max.y, 1e-5f) << name;
  }
};

TEST_F(SafeAreaPanelTest, AnchorsStayInsideTheSafeAreaAndDoNotAccumulate) {
  const float notch = 132.0f / 2436.0f;
  // Pixels become anchors by dividing by the screen size: the portrait safe area ends at 102 +
  // 2290 = 2392 of 2436, about 0.982. In landscape the notch takes 132 / 2436 = 0.054, so the half
  // panel moves from 0..0.5 to 0.054..0.554 and keeps its width. The full panel would reach 1.054
  // and is cut at 2304 / 2436 = 0.946.
  const SafeAreaCase cases[] = {
      {"full panel on a notched portrait phone", 1125, 2436, {0, 102, 1125, 2290}, {0, 0}, {1, 1}, true,
       {0, 102.0f / 2436}, {1, 2392.0f / 2436}},
      {"the same with the bottom edge left alone", 1125, 2436, {0, 102, 1125, 2290}, {0, 0}, {1, 1}, false,
       {0, 0}, {1, 2392.0f / 2436}},
      {"a half panel on the notch side is moved whole", 2436, 1125, {132, 0, 2172, 1125}, {0, 0.2f}, {0.5f, 0.8f}, true,
       {notch, 0.2f}, {0.5f + notch, 0.8f}},
      {"a full landscape panel is moved, then its right edge pulled in", 2436, 1125, {132, 63, 2172, 1062}, {0, 0}, {1, 1},
       true, {notch, 63.0f / 1125}, {(132.0f + 2172) / 2436, 1}},
      {"a panel inside the safe area stays", 1125, 2436, {0, 102, 1125, 2290}, {0.25f, 0.25f}, {0.75f, 0.75f}, true,
       {0.25f, 0.25f}, {0.75f, 0.75f}},
      {"no safe area set means the whole screen", 1080, 1920, {}, {0, 0}, {1, 1}, true, {0, 0}, {1, 1}},
  };
  for (const SafeAreaCase& c : cases) {
    SetScreen(c.width, c.height, c.safe);
    vh::SafeAreaPanel* panel = Panel(c.startMin, c.startMax);
    panel->Bottom = c.bottom;
    panel->ApplySafeArea();
    ExpectAnchors(panel, c.min, c.max, c.name);
    // A second call must give the same anchors. If it started from the already moved ones, the
    // half panel could drift by another notch width each time.
    panel->ApplySafeArea();
    ExpectAnchors(panel, c.min, c.max, c.name);
  }
}

TEST_F(SafeAreaPanelTest, UpdateAnchorGivesTheShiftIntoTheRange) {
  // The arguments are lower limit, upper limit and anchor; the result is the amount to add. 0.0
  // needs +0.1 to reach the lower limit, 1.0 needs -0.1 to come back to the upper one, and 0.5
  // lies between them and needs nothing.
  EXPECT_FLOAT_EQ(vh::SafeAreaPanel::UpdateAnchor(0.1f, 0.9f, 0.0f), 0.1f);
  EXPECT_FLOAT_EQ(vh::SafeAreaPanel::UpdateAnchor(0.1f, 0.9f, 1.0f), -0.1f);
  EXPECT_FLOAT_EQ(vh::SafeAreaPanel::UpdateAnchor(0.1f, 0.9f, 0.5f), 0.0f);
}

// The root component of a window, as a window stack places it.
class FakeWindowRoot : public engine::Component, public vh::IWindowRoot {};

TEST_F(SafeAreaPanelTest, OnAWindowRootThePanelWaitsForTheStackToPlaceTheWindow) {
  SetScreen(1125, 2436, {0, 102, 1125, 2290});
  engine::GameObject* window = engine::GameObject::CreateUI("Window");
  // Added before the panel, so the window root is already on the object when SafeAreaPanel
  // arrives.
  window->AddComponent<FakeWindowRoot>();
  auto* panel = window->AddComponent<vh::SafeAreaPanel>();
  RectOf(window)->SetAnchorMin({0, 0});  // the stack stretches the window
  RectOf(window)->SetAnchorMax({1, 1});
  panel->ApplySafeArea();  // not initialised yet: nothing happens
  ExpectAnchors(panel, {0, 0}, {1, 1}, "before the stack's message");
  // The message alone must apply the safe area, since ApplySafeArea is not called again before the
  // check.
  window->SendMessage(vh::kInitialByWindow);
  ExpectAnchors(panel, {0, 102.0f / 2436}, {1, 2392.0f / 2436}, "after the stack's message");
}

}  // namespace
