// The whole road of a new player, played headless from the input script on the exact clock:
// at each numbered stop the window on top and the player's gold, experience, stamina and level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/device/Application.h"
#include "platform/loop/Time.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/Text.h"
#include "player/data/HomeBlockData.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "scene/data/SceneData.h"
#include "selection/result/MoonAwardWindow.h"
#include "selection/selector/SelectItem.h"
#include "shell/mainwindow/MainWindow.h"
#include "tests/app/road/RoadGame.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/WindowManager.h"

namespace {

// Frames of the script inside its stops that this test looks at.
constexpr int kParkEntryFrame = 4890;    // the park's entry window is open
constexpr int kParkLoadedFrame = 5600;   // the park plays, its stamina paid
constexpr int kParkResultFrame = 8800;   // the second visit's moon result
constexpr int kTimedEntryFrame = 9700;   // the timed garden's entry window, from the activity page
constexpr int kSetupOpenFrame = 16650;   // the settings window, reached by dragging the carousel
constexpr int kMusicOffFrame = 16750;    // its sound switch tapped
constexpr int kChineseFrame = 16950;     // the language chosen
constexpr int kEnglishFrame = 17050;     // and chosen back
constexpr int kSurvivalEntryFrame = 17550;  // the survival run's entry window, from the activity page
constexpr int kSurvivalAwardFrame = 25500;  // the run's award after two rounds won and the third lost
constexpr int kPausedFrame = 26400;         // back on the activity page, before the exit question
constexpr int kQuitFrame = 26590;           // the exit question answered yes

constexpr const char* kSetupPanel = "GlobalObjects(Clone)/UIRoot/WindowRoot/WindowStack4/GameSetupWindow(Clone)/Panel/";

struct StopCounts {
  int stop;
  const char* window;
  std::uint32_t gold;
  std::uint32_t exp;
  std::uint32_t level;
  float stamina;
};

// What a new player has at each stop, in the road's order: the meadow's ten finds take level 1's
// 100 experience; the sign-in's first day gives 20 gold and 2 stamina; the park costs 2 stamina a
// visit, its mission gives 8 × 10 experience and its completion 4 × 100 gold and 4 × 10
// experience; the survival run's two rounds give 452 experience (levels 2 and 3 take 200 and 300).
const StopCounts kStops[] = {
    {1, "MainWindow", 0, 0, 2, 30.0f},
    {2, "MainWindow", 20, 0, 2, 32.0f},
    {3, "MainWindow", 420, 120, 2, 30.0f},
    {4, "FailedWindow", 420, 120, 2, 30.0f},
    {6, "HomeMarkSelectGuideWindow", 420, 120, 2, 30.0f},
    {7, "GameSetupWindow", 420, 120, 2, 30.0f},
    {5, "MainWindow", 420, 72, 4, 30.0f},
    {8, "MainWindow", 420, 72, 4, 30.0f},
};


// The text shown by a label of the settings window.
std::string SetupText(const std::string& label) {
  engine::GameObject* object = engine::InputDriver::FindByPath(kSetupPanel + label);
  auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : "(no label " + label + ")";
}

// Whether the main window's "Choose a scene" title is drawn.
bool TitleShown() {
  vh::MainWindow* main = vh::MainWindow::Instance();
  if (!main) return false;
  for (engine::Text* text : main->gameObject()->GetComponentsInChildren<engine::Text>(true))
    if (text->text() == "Choose a scene") return text->gameObject()->activeInHierarchy();
  return false;
}

bool MusicOff() {
  const vh::SoundManager* sound = vh::SoundManager::GetSingleton();
  return sound && sound->GameMute();
}

vh::SelectItem* ShownSelectorPage() {
  vh::MainWindow* main = vh::MainWindow::Instance();
  engine::GameObject* shown = main ? main->GetCurrWindow() : nullptr;
  return shown ? shown->GetComponent<vh::SelectItem>() : nullptr;
}

class RoadPlayTest : public vhtest::RoadGame {
 protected:
  RoadPlayTest() : RoadGame("vh_road_play") {}

  void ExpectStop(int stop) {
    StepTo(script.FrameOf(stop));
    const auto* found = std::find_if(std::begin(kStops), std::end(kStops), [stop](const StopCounts& c) { return c.stop == stop; });
    ASSERT_NE(found, std::end(kStops)) << stop;
    const StopCounts& expected = *found;
    SCOPED_TRACE("stop " + std::to_string(expected.stop));
    vh::PlayerData* record = vh::Myself::GetSingleton()->PlayerData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(TopWindow(), expected.window);
    EXPECT_EQ(record->gold, expected.gold);
    EXPECT_EQ(record->exp, expected.exp);
    EXPECT_EQ(record->level, expected.level);
    EXPECT_FLOAT_EQ(record->stamina, expected.stamina);
  }
};

TEST_F(RoadPlayTest, EachStopShowsItsWindowAndThePlayersCounts) {
  Boot();
  ASSERT_EQ(script.Stops().size(), std::size(kStops));
  for (std::size_t i = 0; i < std::size(kStops); ++i) EXPECT_EQ(script.Stops()[i].stop, kStops[i].stop) << "the road's order";

  // 1. Splash, opening, guest login against the test server, the first scene played, the main
  // window.
  ExpectStop(1);
  vh::PlayerData* record = vh::Myself::GetSingleton()->PlayerData();
  ASSERT_NE(record->GetScene("meadow"), nullptr);
  EXPECT_EQ(record->GetScene("meadow")->success, 1u);
  // The first completion opens on the selector page, centred on the unlocked park.
  ASSERT_NE(ShownSelectorPage(), nullptr);
  EXPECT_EQ(ShownSelectorPage()->CurrentItemId(), 2);
  EXPECT_TRUE(vh::MainWindow::Instance()->UseUnlock());

  // 2. The sign-in entry of the top bar, day 1 claimed.
  ExpectStop(2);
  EXPECT_EQ(record->GetSignNum(), 1);

  // 3. The park from the selector: entry window, stamina paid, a decoy, a hint bought with an
  // advert ticket, the mission won; a second visit completes it and its result is collected.
  StepTo(kParkEntryFrame);
  EXPECT_EQ(TopWindow(), "SceneWindow");
  StepTo(kParkLoadedFrame);
  EXPECT_FLOAT_EQ(record->stamina, 30.0f);
  StepTo(kParkResultFrame);
  ASSERT_EQ(TopWindow(), vh::MoonAwardWindow::kWindowName) << ::testing::PrintToString(log.Messages());
  auto* result = vh::WindowManager::GetSingleton()->ActiveWindowStack()->Stack().back().mWindowInstantiate->GetComponent<vh::MoonAwardWindow>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GoldText->text(), "400");
  EXPECT_EQ(result->ExpText->text(), "40");
  EXPECT_EQ(record->adTicket, 2) << "the hint took one advert ticket";
  ExpectStop(3);
  vh::SceneData* park = record->GetScene("park");
  ASSERT_NE(park, nullptr);
  EXPECT_EQ(park->success, 1u);
  EXPECT_EQ(park->GetFoundKeyCount(), 12);
  ASSERT_NE(ShownSelectorPage(), nullptr) << "the result's exit returns to the selector page";
  EXPECT_TRUE(TitleShown());

  // 4. The activity page's timed garden: its entry window, then the minute run out.
  StepTo(kTimedEntryFrame);
  EXPECT_EQ(TopWindow(), "SceneWindow");
  log.Clear();
  ExpectStop(4);
  EXPECT_EQ(log.Count("Timed scene timed out: 201"), 1) << ::testing::PrintToString(log.Messages());
  vh::SceneData* timed = record->GetScene("timedgarden");
  ASSERT_NE(timed, nullptr);
  EXPECT_EQ(timed->success, 0u);

  // 6. The home page: the porch unlocked, its lamp repaired on the clock (5 s), its first
  // variant chosen.
  ExpectStop(6);
  EXPECT_FALSE(TitleShown()) << "the selector's title goes with the backdrop on the home page";
  ASSERT_TRUE(record->homeBlockMap.contains("Porch"));
  ASSERT_TRUE(record->homeBlockMap.at("Porch").markMap.contains("Lamp"));
  EXPECT_EQ(record->homeBlockMap.at("Porch").markMap.at("Lamp").uintVal2, 1u);

  // 7. The settings window from the selector's setup tile, seven drags along the carousel: the
  // sound switched off, the language switched to Chinese and back.
  StepTo(kSetupOpenFrame);
  EXPECT_EQ(TopWindow(), "GameSetupWindow");
  EXPECT_FALSE(MusicOff());
  EXPECT_EQ(SetupText("Sound/Label"), "Sound: on");
  const std::string accountLine = "Account: " + vh::Myself::GetSingleton()->UserId;
  EXPECT_EQ(SetupText("UserId"), accountLine);
  StepTo(kMusicOffFrame);
  EXPECT_TRUE(MusicOff());
  EXPECT_EQ(SetupText("Sound/Label"), "Sound: off");
  StepTo(kChineseFrame);
  EXPECT_EQ(TopWindow(), "LanguageSelectWindow");
  EXPECT_EQ(SetupText("Title/Label"), "设置");
  EXPECT_EQ(SetupText("Sound/Label"), "声音：关");
  StepTo(kEnglishFrame);
  EXPECT_EQ(SetupText("Title/Label"), "Settings");
  EXPECT_EQ(SetupText("UserId"), accountLine) << "the account id outlives the language switch";
  ExpectStop(7);
  EXPECT_TRUE(MusicOff());
  EXPECT_EQ(SetupText("Sound/Label"), "Sound: off");

  // 5. The activity page's survival run: its entry window (the rank period from the server), two
  // rounds won with three finds each, the third lost on the clock, the award collected.
  StepTo(kSurvivalEntryFrame);
  EXPECT_EQ(TopWindow(), "SurvivalSceneWindow");
  log.Clear();
  StepTo(kSurvivalAwardFrame);
  EXPECT_EQ(TopWindow(), "SurvivalMoonAwardWindow");
  EXPECT_EQ(log.Count("Survival round completed: 40 round 1 next 58 s"), 1) << ::testing::PrintToString(log.Messages());
  EXPECT_EQ(log.Count("Survival round completed: 40 round 2 next 76 s"), 1);
  EXPECT_EQ(log.Count("Survival run ended: 40 rounds 2 gold 0 exp 452"), 1);
  ExpectStop(5);
  // The run's record counts its completed rounds.
  ASSERT_NE(record->GetScene("survivalmode"), nullptr);
  EXPECT_EQ(record->GetScene("survivalmode")->enter, 2u);

  // 8. Back on the main window; the game paused and resumed, the save cycle writing on pause;
  // the back key's exit question, answered yes, quits.
  StepTo(kPausedFrame);
  EXPECT_EQ(TopWindow(), "MainWindow");
  log.Clear();
  game.runtime().Pause();
  game.StepFrames(2);
  game.runtime().Resume();
  EXPECT_EQ(log.Count("Application pause."), 1) << ::testing::PrintToString(log.Messages());
  EXPECT_EQ(log.Count("Application resume."), 1);
  ExpectStop(8);
  EXPECT_TRUE(MusicOff());
  EXPECT_FALSE(engine::Application::quitRequested());
  StepTo(kQuitFrame);
  EXPECT_TRUE(engine::Application::quitRequested());

  // The save on disk, read afresh: the scene records, the award, the home and the sign-in mark.
  vh::Player again;
  again.Initial(vh::Myself::GetSingleton()->UserId);
  ASSERT_EQ(again.LoadPlayerData(), vh::PlayerLoadResult::Loaded);
  vh::PlayerData* saved = again.PlayerData();
  EXPECT_EQ(saved->gold, 420u);
  EXPECT_EQ(saved->exp, 72u);
  EXPECT_EQ(saved->level, 4u);
  EXPECT_EQ(saved->adTicket, 2);
  ASSERT_NE(saved->GetScene("meadow"), nullptr);
  EXPECT_EQ(saved->GetScene("meadow")->success, 1u);
  ASSERT_NE(saved->GetScene("park"), nullptr);
  EXPECT_EQ(saved->GetScene("park")->success, 1u);
  int found = 0;
  for (const auto& [name, key] : saved->GetScene("park")->keyState) found += key.beFound ? 1 : 0;
  EXPECT_EQ(found, 12);
  ASSERT_NE(saved->GetScene("timedgarden"), nullptr);
  EXPECT_EQ(saved->GetScene("timedgarden")->success, 0u);
  EXPECT_EQ(saved->signData, 2u) << "day 1 signed";
  ASSERT_TRUE(saved->homeBlockMap.contains("Porch"));
  EXPECT_EQ(saved->homeBlockMap.at("Porch").markMap.at("Lamp").uintVal2, 1u);
  ASSERT_NE(saved->GetScene("survivalmode"), nullptr);
  EXPECT_EQ(saved->GetScene("survivalmode")->enter, 2u);

  // The server's stored copy, from the last upload, is the record saved on disk.
  std::string account;
  for (const vhtest::TestGameServer::Request& request : server.Requests())
    if (request.msgId == "UpdatePlayerDataReq") account = request.account;
  ASSERT_FALSE(account.empty()) << "the road uploaded the record";
  std::optional<nlohmann::json> stored = server.StoredRecord(account);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ((*stored)["level"], 4) << "the copy holds the run's levels";
  ASSERT_TRUE(again.DataRoot() && again.DataRoot()->PlayerData);
  nlohmann::json local = nlohmann::json::parse(*again.DataRoot()->PlayerData, nullptr, false);
  EXPECT_EQ(*stored, local) << nlohmann::json::diff(*stored, local).dump(1);
}

}  // namespace
