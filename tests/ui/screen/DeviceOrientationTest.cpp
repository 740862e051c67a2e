/*
 * Checks how orientation changes reach handlers, safe area panels and layout switchers on pads and
 * phones. A test sets the screen's size, safe area and orientation, and the following game step
 * lets the watcher notice the turn and tell whoever is attached. The watcher can be limited to
 * pads or phones, and what it tells a handler on attaching depends on the device class and the
 * starting orientation.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "tests/ui/screen/ScreenFixture.h"
#include "ui/screen/DeviceOrientation.h"
#include "ui/screen/SafeAreaPanel.h"
#include "ui/screen/ScreenOrientationMotifier.h"

namespace {

using engine::ScreenOrientation;
using ::testing::ElementsAre;

// Keeps the orientations in the order they were told, so repeated and missing calls both show.
class RecordingHandler : public vh::IDeviceOrientationHandler {
 public:
  void OnDeviceOrientation(ScreenOrientation orientation) override { told.push_back(orientation); }
  std::vector<ScreenOrientation> told;
};

class DeviceOrientationTest : public vhtest::ScreenFixture {
 protected:
  vh::DeviceOrientation* Watcher(bool runInPad, bool runInPhone) {
    auto* watcher = engine::GameObject::Create("DeviceOrientation")->AddComponent<vh::DeviceOrientation>();
    watcher->RunInPad = runInPad;
    watcher->RunInPhone = runInPhone;
    return watcher;
  }
  // Changing the screen tells nobody by itself; the step is what makes the watcher look.
  void Turn(int width, int height, ScreenOrientation orientation) {
    SetScreen(width, height, {}, orientation);
    game.Step();
  }
};

TEST_F(DeviceOrientationTest, HandlersAreToldByDeviceClassAndStartingOrientation) {
  struct Case {
    const char* name;
    int width, height;
    ScreenOrientation start;
    bool runInPad, runInPhone;
    std::vector<ScreenOrientation> atAttach;
    bool toldTurns;
  };
  // Attaching tells a handler at once only in the watched pad row that starts in landscape.
  // Portrait at the start, or a phone, is met with silence until the next turn. If the device
  // class is not watched, later turns are not told either.
  const Case cases[] = {
      {"pad starting in landscape", 2048, 1536, ScreenOrientation::LandscapeLeft, true, false,
       {ScreenOrientation::LandscapeLeft}, true},
      {"pad starting in portrait", 1536, 2048, ScreenOrientation::Portrait, true, false, {}, true},
      {"phone in landscape is told only at the next turn", 1920, 1080, ScreenOrientation::LandscapeLeft, false, true, {}, true},
      {"pad not watched", 2048, 1536, ScreenOrientation::LandscapeLeft, false, true, {}, false},
      {"phone not watched", 1080, 1920, ScreenOrientation::Portrait, true, false, {}, false},
  };
  for (const Case& c : cases) {
    SetScreen(c.width, c.height, {}, c.start);
    vh::DeviceOrientation* watcher = Watcher(c.runInPad, c.runInPhone);
    RecordingHandler handler;
    watcher->Attach(&handler);
    EXPECT_EQ(handler.told, c.atAttach) << c.name;
    game.Step();  // no turn, nothing told
    EXPECT_EQ(handler.told, c.atAttach) << c.name;

    // Portrait, then landscape right, on the same device class.
    const int shortSide = std::min(c.width, c.height);
    const int longSide = std::max(c.width, c.height);
    Turn(shortSide, longSide, ScreenOrientation::Portrait);
    Turn(longSide, shortSide, ScreenOrientation::LandscapeRight);
    std::vector<ScreenOrientation> expected = c.atAttach;
    if (c.toldTurns) {
      // A row that starts in portrait sees no change at the first turn, so only landscape right is
      // expected.
      if (c.start != ScreenOrientation::Portrait) expected.push_back(ScreenOrientation::Portrait);
      expected.push_back(ScreenOrientation::LandscapeRight);
    }
    EXPECT_EQ(handler.told, expected) << c.name;
    // The handler is a local passed by pointer, so it is detached before it goes out of scope. The
    // watcher is destroyed at once so that it does not run on into the next case.
    watcher->Deattach(&handler);
    engine::DestroyImmediate(watcher->gameObject());
  }
}

TEST_F(DeviceOrientationTest, ATurnBetweenTheTwoLandscapesIsTold) {
  SetScreen(2048, 1536, {}, ScreenOrientation::LandscapeLeft);
  vh::DeviceOrientation* watcher = Watcher(true, false);
  RecordingHandler first;
  RecordingHandler second;
  watcher->Attach(&first);
  watcher->Attach(&second);
  // Both handlers were already told landscape left on attaching, since this is a pad in landscape.
  // Clearing leaves just the turn to compare.
  first.told.clear();
  second.told.clear();
  // Width and height stay the same, so a watcher that compared only the size would miss this turn.
  Turn(2048, 1536, ScreenOrientation::LandscapeRight);
  EXPECT_THAT(first.told, ElementsAre(ScreenOrientation::LandscapeRight));
  EXPECT_THAT(second.told, ElementsAre(ScreenOrientation::LandscapeRight));

  watcher->Deattach(&first);
  watcher->Deattach(&first);  // a second removal changes nothing
  Turn(2048, 1536, ScreenOrientation::LandscapeLeft);
  EXPECT_THAT(first.told, ElementsAre(ScreenOrientation::LandscapeRight));
  EXPECT_THAT(second.told, ElementsAre(ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeLeft));
}

TEST_F(DeviceOrientationTest, ASafeAreaPanelFollowsTurnsUntilItIsDestroyed) {
  SetScreen(1536, 2048, {0, 40, 1536, 1968}, ScreenOrientation::Portrait);
  Watcher(true, false);
  engine::GameObject* object = engine::GameObject::CreateUI("Panel");
  RectOf(object)->SetAnchorMin({0, 0});
  RectOf(object)->SetAnchorMax({1, 1});
  object->AddComponent<vh::SafeAreaPanel>();
  // The safe area starts 40 pixels up on a screen 2048 high, so the lower anchor moves to about
  // 0.0195.
  EXPECT_NEAR(RectOf(object)->anchorMin().y, 40.0f / 2048, 1e-5f);

  SetScreen(2048, 1536, {64, 0, 1920, 1536}, ScreenOrientation::LandscapeLeft);
  game.Step();
  EXPECT_NEAR(RectOf(object)->anchorMin().x, 64.0f / 2048, 1e-5f);
  EXPECT_NEAR(RectOf(object)->anchorMin().y, 0.0f, 1e-5f);
  // The right edge of the safe area is 64 + 1920 = 1984, which gives 0.96875 of the width.
  EXPECT_NEAR(RectOf(object)->anchorMax().x, 1984.0f / 2048, 1e-5f);

  // The step after Destroy lets the removal finish before the next turn is sent.
  engine::Destroy(object);
  game.Step();
  SetScreen(1536, 2048, {0, 40, 1536, 1968}, ScreenOrientation::Portrait);
  game.Step();  // the watcher no longer reaches the destroyed panel
  EXPECT_FALSE(log.CountOfType(engine::LogType::Error) > 0) << ::testing::PrintToString(log.Messages());
}

TEST_F(DeviceOrientationTest, AnOwnWatchingMotifierOnAPortraitPhoneKeepsTheTemplateLayout) {
  SetScreen(1080, 1920, {}, ScreenOrientation::Portrait);
  engine::GameObject* object = engine::GameObject::CreateUI("Moving");
  RectOf(object)->SetAnchoredPosition({10, 20});
  // Inactive while the fields are set, so the component wakes with its layouts and flags in place.
  object->SetActive(false);
  auto* motifier = object->AddComponent<vh::ScreenOrientationMotifier>();
  motifier->OverrideManager = true;
  motifier->RunInPhone = true;
  motifier->Portrait.anchoredPosition = {1, 1};
  motifier->Landscape.anchoredPosition = {300, 0};
  object->SetActive(true);
  game.Step();
  // Portrait at the start is not told, so the position (10, 20) stays although the portrait layout
  // says (1, 1). That layout is first applied when the phone turns to landscape and back.
  EXPECT_EQ(RectOf(object)->anchoredPosition(), engine::Vector2(10, 20));
  Turn(1920, 1080, ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(RectOf(object)->anchoredPosition(), engine::Vector2(300, 0));
  Turn(1080, 1920, ScreenOrientation::Portrait);
  EXPECT_EQ(RectOf(object)->anchoredPosition(), engine::Vector2(1, 1));
}

}  // namespace
