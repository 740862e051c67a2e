/*
 * Drives the settings window by simulated taps and checks what it shows, stores and asks of the
 * login service. The fixture puts a scripted login into the auth manager and marks it logged in.
 * Open then creates the window, and the helpers that look up or tap its controls go through the
 * shared `window` pointer, so a test calls Open first. Binds and restores stay pending until a
 * test finishes or fails them through `auth`, which lets it look at the state in between.
 */
#include "shell/setup/GameSetupWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/startup/GlobalObjects.h"
#include "platform/device/Application.h"
#include "platform/device/ParseDeviceProfile.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/device/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "player/data/PlayerData.h"
#include "shell/auth/AuthManager.h"
#include "player/shop/PayWindow.h"
#include "player/shop/ShopRegistration.h"
#include "shell/setup/SetupRegistration.h"
#include "tests/support/selection/SelectionWorld.h"
#include "tests/support/shell/ScriptedAuth.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/WindowStack.h"

namespace {

// The selection world's tables with the settings window's account line as the game ships it.
nlohmann::ordered_json SetupTables() {
  nlohmann::ordered_json tables = vhtest::SelectionWorld::DefaultTables();
  // The last test reads this text back with the account id in place of {0}.
  tables["English"]["1445"] = {{"Text", "Account: {0}"}};
  return tables;
}

class GameSetupWindowTest : public ::testing::Test {
 protected:
  GameSetupWindowTest() {
    vh::RegisterSetupComponents(engine::Registry::Default());
    vh::RegisterShopComponents(engine::Registry::Default());
    // Tests here write keys such as "__LoginType__", so stored values are cleared before the sound
    // manager's Initial and before a window opens.
    engine::PlayerPrefs::DeleteAll();
    engine::GameObject* global = engine::GameObject::Create("Shell");
    auto* manager = global->AddComponent<vh::AuthManager>();
    auto owned = std::make_unique<vhtest::ScriptedAuth>();
    // The raw pointer is taken before the move: the manager receives the ownership, and the tests
    // go on scripting the login through `auth`.
    auth = owned.get();
    manager->SetAuth(std::move(owned));
    auth->SetLoggedIn(true);
    global->AddComponent<vh::SoundManager>()->Initial();
  }

  // Gives null, and leaves `window` null, when no window object was created. The two frames let
  // the new window run before a test reads it.
  vh::GameSetupWindow* Open(vh::WindowParams params = {}, const char* group = "gamesetup") {
    engine::GameObject* object = world.active()->CreateWindow("GameSetupWindow", group, params);
    window = object ? object->GetComponent<vh::GameSetupWindow>() : nullptr;
    world.game().StepFrames(2);
    return window;
  }
  engine::GameObject* Part(const std::string& path) const {
    return vhtest::SelectionWorld::Child(window->gameObject(), "Panel/" + path);
  }
  // Invokes the control's click handler directly, with no screen position involved. The assertion
  // in here ends only this helper, so after a missing control the failure is recorded and the
  // calling test goes on.
  void Tap(const std::string& path) {
    engine::GameObject* control = Part(path);
    ASSERT_NE(control, nullptr) << path;
    engine::PointerEventData tap;
    vh::DynamicEventGameObject::Get(control)->Click.Invoke(tap);
    world.game().StepFrames(2);
  }
  // Which of the five icons show, and whether the three bind controls show.
  std::string Shown() const {
    // One digit per control in the order listed, icons first: a guest gives "10000 111", an
    // account bound to Google "00010 000".
    std::string shown;
    for (const char* icon : {"GuestIcon", "WechatIcon", "FacebookIcon", "GoogleIcon", "AppleIcon"})
      shown += Part(icon)->activeSelf() ? '1' : '0';
    shown += ' ';
    for (const char* control : {"BindWx", "BindFacebook", "BindGoogle"}) shown += Part(control)->activeSelf() ? '1' : '0';
    return shown;
  }
  int Windows(vh::WindowStack* stack, const std::string& name) const {
    int count = 0;
    // Matches by prefix, so an instance whose name has something appended still counts; each match
    // adds 1.
    for (const std::string& open : vhtest::SelectionWorld::Windows(stack)) count += open.starts_with(name);
    return count;
  }

  vhtest::SelectionWorld world{SetupTables()};
  vhtest::ScriptedAuth* auth = nullptr;
  vh::GameSetupWindow* window = nullptr;
};

TEST_F(GameSetupWindowTest, TheBindInfoPicksTheIconAndOnlyAGuestSeesTheBindControls) {
  struct Case {
    const char* bindInfo;
    const char* shown;
  };
  const Case cases[] = {{"Guest", "10000 111"},  {"Wechat", "01000 000"}, {"Facebook", "00100 000"},
                        {"Google", "00010 000"}, {"Apple", "00001 000"}};
  for (const Case& c : cases) {
    auth->bindInfo = c.bindInfo;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Shown(), c.shown) << c.bindInfo;
    window->OnClose();
    world.game().StepFrames(2);
  }
}

// Google stays pending while Facebook is tapped, so that tap leaves no entry in `binds`. Google
// then fails and the guest view stays; the second Facebook tap is recorded and succeeds, which
// makes two entries in all.
TEST_F(GameSetupWindowTest, ABindRunsOnceAtATimeAndASuccessStoresTheLoginType) {
  ASSERT_NE(Open(), nullptr);
  Tap("BindGoogle");
  Tap("BindFacebook");  // the first bind still runs
  EXPECT_EQ(auth->binds, std::vector<std::string>{"Google"});
  auth->FinishBind(false);
  world.game().StepFrames(2);
  EXPECT_EQ(Shown(), "10000 111");
  Tap("BindFacebook");  // a failed bind leaves the controls usable
  auth->FinishBind(true);
  world.game().StepFrames(2);
  // The extra parentheses keep the comma between the braces from splitting the macro's arguments.
  EXPECT_EQ(auth->binds, (std::vector<std::string>{"Google", "Facebook"}));
  EXPECT_EQ(Shown(), "00100 000");
  EXPECT_EQ(engine::PlayerPrefs::GetString("__LoginType__"), "Facebook");
}

TEST_F(GameSetupWindowTest, RestoreIsAskedOnceAndShowsItsResult) {
  world.players().myself();
  ASSERT_NE(Open(), nullptr);
  Tap("Restore");
  Tap("Restore");
  EXPECT_EQ(auth->restores, std::vector<std::string>{"all"});
  EXPECT_EQ(Windows(world.active(), "PayWindow"), 1);
  // Looks the pay window up afresh at each call and gives 0 when there is none. The expected ids
  // are 1116 while the restore is pending, 1118 after a failure and 1117 after a success.
  auto tipText = [&] {
    engine::GameObject* pay = world.Window("PayWindow");
    return pay ? pay->GetComponent<vh::PayWindow>()->TipText->TextId() : 0;
  };
  EXPECT_EQ(tipText(), 1116);
  auth->FailRestore(-7);
  world.game().StepFrames(2);
  EXPECT_EQ(world.log().Count("failed to restore: -7"), 1);
  EXPECT_EQ(tipText(), 1118);
  world.game().StepSeconds(5);
  window->OnClose();
  world.game().StepFrames(2);

  ASSERT_NE(Open(), nullptr);  // a new opening may restore again
  Tap("Restore");
  auth->FinishRestore({"vip_month"});
  world.game().StepFrames(2);
  EXPECT_EQ(auth->restores.size(), 2u);
  EXPECT_EQ(tipText(), 1117);
}

// Starts unmuted because the fixture cleared the preferences before Initial ran. One tap must
// change three things together: the manager's state, the label from 1112 to 1113, and the stored
// value to 1.
TEST_F(GameSetupWindowTest, TheSoundSwitchFlipsTheStoredMuteAndItsLabel) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(window->SoundText->TextId(), 1112);
  Tap("Sound");
  EXPECT_TRUE(vh::SoundManager::GetSingleton()->GameMute());
  EXPECT_EQ(window->SoundText->TextId(), 1113);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("__GameMuteKey__"), 1);
}

TEST_F(GameSetupWindowTest, TwentyTitleTapsAskForTheResetEachTime) {
  ASSERT_NE(Open(), nullptr);
  for (int i = 0; i < 19; ++i) Tap("Title");
  EXPECT_EQ(Windows(world.top(), "YesNoMsgBox"), 0);
  Tap("Title");
  ASSERT_EQ(Windows(world.top(), "YesNoMsgBox"), 1);
  Tap("Title");  // counting starts again from 0
  engine::GameObject* no = vhtest::SelectionWorld::Child(world.Window("YesNoMsgBox"), "Panel/No");
  // The message box is a window of its own, outside the panel that Tap searches, so its button is
  // found and clicked by hand.
  engine::PointerEventData tap;
  vh::DynamicEventGameObject::Get(no)->Click.Invoke(tap);
  world.game().StepSeconds(1);
  // The tap made while the box was open counted as 1, so these 19 bring the count to 20 and the
  // question comes up again.
  for (int i = 0; i < 19; ++i) Tap("Title");
  EXPECT_EQ(Windows(world.top(), "YesNoMsgBox"), 1);
}

TEST_F(GameSetupWindowTest, TheResetErasesTheStoredPreferencesGivesAFreshRecordAndQuits) {
  // Both keys and the gold get known values first, so that their absence afterwards can only come
  // from the reset.
  engine::PlayerPrefs::SetString("__LoginType__", "Google");
  engine::PlayerPrefs::SetInt("__GameMuteKey__", 1);
  world.players().record().gold = 900;
  ASSERT_NE(Open(), nullptr);
  for (int i = 0; i < 20; ++i) Tap("Title");
  engine::GameObject* yes = vhtest::SelectionWorld::Child(world.Window("YesNoMsgBox"), "Panel/Yes");
  engine::PointerEventData tap;
  vh::DynamicEventGameObject::Get(yes)->Click.Invoke(tap);
  // No frame is stepped after the click: the erased keys, the fresh record and the quit request
  // must all be there when the handler returns.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("__LoginType__"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("__GameMuteKey__"));
  EXPECT_NE(world.players().record().gold, 900u);
  EXPECT_TRUE(world.players().record().IsDirty());
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(GameSetupWindowTest, TheBackKeyGivesTheSelectorPageItsTilesBackBeforeClosing) {
  int backs = 0;
  // The back function travels as the first window parameter. It holds `backs` by reference, so the
  // counter has to outlive the window.
  ASSERT_NE(Open({vh::Action([&] { ++backs; })}, "sceneselector"), nullptr);
  world.BackKey();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(Windows(world.active(), "GameSetupWindow"), 0);
  // Opened from the profile there is no back function.
  ASSERT_NE(Open(), nullptr);
  // Without a back function the call must do nothing, so the count stays at the 1 from the first
  // opening.
  window->CallBackFunc();
  EXPECT_EQ(backs, 1);
}

TEST_F(GameSetupWindowTest, TheVersionLineAndTheAccountId) {
  engine::GameObject::Create("Globals")->AddComponent<vh::GlobalObjects>()->GameVersion = "1.4.2";
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(window->Version->text(), "version:1.4.2");
  EXPECT_EQ(window->UserIdText->Params(), std::vector<std::string>{"account-1"});
}

TEST_F(GameSetupWindowTest, TheWholeAccountIdFitsItsLineOnAPhoneAndAPad) {
  // The offline account of the shipped start scene.
  auth->id = "mpqowieuryzxncbvtlmpqowieuryzxncbvtlmp";
  for (const char* profile : {"phone", "pad"}) {
    SCOPED_TRACE(profile);
    // The profile is set before Open, so the window is laid out for that screen from the start.
    // The result is dereferenced unchecked, so the names in the list must be ones the parser
    // knows.
    engine::Screen::SetProfile(*engine::ParseDeviceProfile(profile));
    ASSERT_NE(Open(), nullptr);
    // The game's root canvas scales as the start scene sets it.
    auto* canvas = window->gameObject()->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    auto* scaler = canvas->gameObject()->GetComponent<engine::CanvasScaler>();
    // The root canvas may still carry the scaler added for the first profile, so one is added only
    // when none is found.
    if (!scaler) scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    // The scaler changed after the window was laid out; these frames let the new scale reach the
    // rects and the text before they are measured.
    world.game().StepFrames(2);

    auto* text = Part("UserId")->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    // A wrapped id would give two or more entries here. The width checks then go outwards: the
    // text fits its box, and the box is no wider than the panel.
    EXPECT_EQ(text->GetLines(), std::vector<std::string>{"Account: mpqowieuryzxncbvtlmpqowieuryzxncbvtlmp"});
    const auto rectOf = [](engine::GameObject* object) {
      return static_cast<engine::RectTransform*>(object->transform())->rect();
    };
    const engine::Rect box = rectOf(text->gameObject());
    EXPECT_LE(text->preferredWidth(), box.width);
    EXPECT_LE(box.width, rectOf(vhtest::SelectionWorld::Child(window->gameObject(), "Panel")).width)
        << "the line stays on the panel";
    window->OnClose();
    world.game().StepFrames(2);
  }
}

}  // namespace
