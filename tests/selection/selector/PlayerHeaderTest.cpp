/*
 * Tests the header of the scene selector: its stamina timer, its counters and its buttons. The
 * timer is checked as a plain function of given times, the counters on a bare header with two
 * texts, and the buttons on the header inside the selector window. A button test that taps several
 * times removes what one tap opened before it judges the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/device/PlayerPrefs.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "core/switch/LoadingManager.h"
#include "platform/ui/Text.h"
#include "player/data/PlayerData.h"
#include "selection/selector/SceneSelectorPlayerInfo.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowStack.h"

namespace {

using vh::SceneSelectorPlayerInfo;

TEST(PlayerHeaderTest, TheStaminaTimerShowsMinutesAndSecondsToTheNextPoint) {
  struct Case {
    const char* name;
    float stamina;
    std::int64_t sinceTick;
    const char* text;
  };
  // Cap 30; 6 points an hour is one point every 10 minutes.
  const Case cases[] = {
      {"full", 30.0f, 30, "00:00"},
      {"above the cap", 31.0f, 30, "00:00"},
      {"one point below, 30 s after the tick", 29.0f, 30, "10:30"},
      {"half a point gained", 29.5f, 30, "05:30"},
      {"a left of exactly 60 shows 59", 29.0f, 0, "10:59"},
  };
  // A fixed clock keeps the results repeatable. The expected texts fit minutes taken from the
  // missing part of a point, at ten minutes a point, and seconds equal to 60 less the time since
  // the tick: 29.5 misses 0.5, so 5 minutes, and 60 - 30 gives 30. A remainder of 60 is held at
  // 59.
  const std::int64_t now = 1'800'000'000;
  for (const Case& c : cases)
    EXPECT_EQ(SceneSelectorPlayerInfo::StaminaTimerText(c.stamina, 30, now - c.sinceTick, now, 6.0f), c.text) << c.name;
}

TEST(PlayerHeaderTest, WithoutTheHomeTheFurnitureShowsNoneOfNone) {
  vhtest::SelectionWorld world;
  engine::GameObject* header = engine::GameObject::CreateUI("Header", nullptr);
  auto* info = header->AddComponent<SceneSelectorPlayerInfo>();
  info->HomeFurnitureText = engine::GameObject::CreateUI("Home", header)->AddComponent<engine::Text>();
  info->GhostText = engine::GameObject::CreateUI("Ghosts", header)->AddComponent<engine::Text>();
  // One ghost entry gives the 1 in "1/2". The header's other widgets stay unset, so RefreshUI must
  // cope without them.
  world.players().record().ghostData["1"] = 101;
  info->RefreshUI();
  EXPECT_EQ(info->HomeFurnitureText->text(), "0/0");
  EXPECT_EQ(info->GhostText->text(), "1/2");
}

}  // namespace

namespace {

using vh::SceneSelectorPlayerInfo;

// The header as the selector window carries it.
class HeaderButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* object = world.active()->CreateWindow("SceneSelectorWindow", "sceneselector", {1, false});
    ASSERT_NE(object, nullptr);
    header = object->GetComponentInChildren<SceneSelectorPlayerInfo>();
    ASSERT_NE(header, nullptr);
    world.game().StepFrames(4);
  }
  // Returns 0 when there is no message box or it has no text, so a comparison with an expected id
  // fails without a null access.
  int MsgBoxText() const {
    engine::GameObject* box = world.Window("MsgBox");
    auto* msg = box ? box->GetComponent<vh::MsgBox>() : nullptr;
    return msg && msg->MsgText ? msg->MsgText->TextId() : 0;
  }

  vhtest::SelectionWorld world;
  SceneSelectorPlayerInfo* header = nullptr;
};

TEST_F(HeaderButtonsTest, EachButtonOpensItsWindow) {
  struct Case {
    const char* name;
    engine::Ref<engine::GameObject> SceneSelectorPlayerInfo::*button;
    const char* asked;  // the window asked for; other parts of the game bring it (the home's furniture list
                        // is shown opening in the home suite)
  };
  world.Tap(header->GhostIconButton.get());
  ASSERT_NE(world.Window("GhostGallery"), nullptr) << "the ghost gallery opens";
  engine::Destroy(world.Window("GhostGallery"));
  world.game().StepFrames(2);
  const Case cases[] = {
      {"gold", &SceneSelectorPlayerInfo::AddGoldButton, "ShopWindow2"},
      {"stamina", &SceneSelectorPlayerInfo::AddStaminaGoldButton, "ShopWindow2"},
  };
  for (const Case& c : cases) {
    // Both cases ask for the same window, so the log is cleared before each tap; otherwise the
    // line left by the gold button would let the stamina button pass. An opened window is
    // destroyed below for the same reason.
    world.log().Clear();
    world.Tap((header->*c.button).get());
    // Open once its part is in the game; until then the stack says it was asked for.
    engine::GameObject* opened = world.Window(c.asked);
    EXPECT_TRUE(opened || world.log().Contains(std::string("WindowName is not exist: ") + c.asked)) << c.name;
    if (opened) engine::Destroy(opened);
    world.game().StepFrames(2);
  }
  world.Tap(header->MoonTipsButton.get());
  EXPECT_EQ(MsgBoxText(), 1198);
  engine::Destroy(world.Window("MsgBox"));
  world.game().StepFrames(2);
  // The profile comes last because its tap starts a switch away from the selector.
  world.Tap(header->PlayerProfileIconButton.get());
  EXPECT_TRUE(world.loading().IsSwitching()) << "the profile is reached through the loading switch";
}

TEST_F(HeaderButtonsTest, TheAdTicketDotShowsUntilTheAdTicketWindowWasOpenedOnce) {
  ASSERT_NE(header->AdTicketDot.get(), nullptr);
  EXPECT_TRUE(header->AdTicketDot->activeSelf());
  // The tap both hides the dot and stores 1 under the key. Half a second later the dot must still
  // be hidden, so a refresh may not switch it on again.
  world.Tap(header->AddADTicketButton.get());
  EXPECT_NE(world.Window("AdTicketWindow"), nullptr);
  EXPECT_FALSE(header->AdTicketDot->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(vh::kAdTicketDotKey, 0), 1);
  world.game().StepSeconds(0.5);
  EXPECT_FALSE(header->AdTicketDot->activeSelf()) << "the refresh keeps it hidden";
}

}  // namespace
