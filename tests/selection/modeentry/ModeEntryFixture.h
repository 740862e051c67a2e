/*
 * Sets up the world in which the mode entry windows are tested: scene tables, a scripted source
 * for the ranking refresh times, a fixed clock and a known stamina. Opening a window makes it ask
 * the rank source through the service provider, unless the cache of its class still serves. Tests
 * use Open to create a window, Arm to wait until it takes input, and then read the record, the
 * loading manager and the backs counter. The cache and the installed source live outside the
 * fixture, so they are cleared and removed around each test.
 */
#pragma once
// The mode entry windows over the selection world: a rank source the test scripts, the run rows
// of the modes (survival 40, a survival scene without sub-scenes 41, pass-through 39 and another
// pass-through scene 38, adventure 42 over three sub-scenes, volume 44, endless 45,
// garbage 46 and a garbage scene without sub-scenes 47) and helpers to open them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/reflect/Registry.h"
#include "player/data/PlayerData.h"
#include "selection/modeentry/ModeEntryRegistration.h"
#include "selection/modeentry/RankRefreshCache.h"
#include "tests/support/selection/ScriptedRankRefreshSource.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowStack.h"

namespace modeentrytest {

using Json = nlohmann::ordered_json;

// The survival, pass-through, adventure, volume, endless and garbage periods, all in the future.
class ScriptedRankSource : public vhtest::ScriptedRankRefreshSource {
 public:
  // The errorId 0 marks a good reply. Endless and garbage differ from the shared value by one and
  // two seconds, so a window that reads the wrong member is caught.
  ScriptedRankSource()
      : ScriptedRankRefreshSource(R"({"errorId":"0","SurvRankRefreshTime":1800000000,"PassRankRefreshTime":1800000000,)"
                                  R"("AdvRankRefreshTime":1800000000,"VolumeRankRefreshTime":1800000000,)"
                                  R"("EndlessRankRefreshTime":1800000001,"GarbageRankRefreshTime":1800000002})") {}
};

// Every row gets a time limit of 90 and the text id 9000 as its name, so tests can expect these
// without looking at the row. Only the stamina cost tells the modes apart in payment checks.
inline Json SceneRow(int id, const char* name, int type, int stamina) {
  return {{"SceneId", id}, {"ResName", name}, {"Type", type}, {"UnlockScene", -1}, {"Enable", 1}, {"Name", 9000},
          {"Stamina", stamina}, {"LimitedTime", 90}, {"Order", id}};
}

// A mode can run only if a Relation row links its main scene to sub-scenes, given as a
// comma-separated list of ids. Scenes 38, 41 and 47 have no such row. Sub-scenes are of type 15
// and cost 0, since the main scene's row holds the price.
inline Json ModeTables() {
  Json tables = vhtest::SelectionWorld::DefaultTables();
  Json& scenes = tables["Scene"]["Scene"];
  scenes["40"] = SceneRow(40, "survivalmode", 4, 5);
  scenes["401"] = SceneRow(401, "surv_a", 15, 0);
  scenes["39"] = SceneRow(39, "passthroughmode", 6, 4);
  scenes["391"] = SceneRow(391, "pass_a", 15, 0);
  // The cost differs from that of scene 39, 3 against 4, so a payment shows which of the two rows
  // was used.
  scenes["38"] = SceneRow(38, "pass_other", 6, 3);
  scenes["41"] = SceneRow(41, "survival_empty", 4, 5);
  tables["Scene"]["Relation"]["row1"] = {{"MainSceneId", 40}, {"SubSceneId", "401"}};
  tables["Scene"]["Relation"]["row2"] = {{"MainSceneId", 39}, {"SubSceneId", "391"}};
  scenes["42"] = SceneRow(42, "adventuremode", 5, 6);
  const char* icons[] = {"Icon_AdventureGarden", "Icon_AdventureHall", "Icon_AdventurePuzzle"};
  for (int k = 0; k < 3; ++k) {
    // The name passed here is a placeholder that the next line replaces. The loop gives scenes 421
    // to 423 the names 8611 to 8613, so a name's text id can be worked out from the scene id.
    Json row = SceneRow(421 + k, "adv_sub", 15, 0);
    row["ResName"] = "adv_" + std::to_string(k);
    row["Icon"] = icons[k];
    row["Name"] = 8611 + k;
    scenes[std::to_string(421 + k)] = row;
  }
  tables["Scene"]["Relation"]["row3"] = {{"MainSceneId", 42}, {"SubSceneId", "421,422,423"}};
  scenes["44"] = SceneRow(44, "volumemode", 7, 2);
  scenes["441"] = SceneRow(441, "vol_a", 15, 0);
  tables["Scene"]["Relation"]["row4"] = {{"MainSceneId", 44}, {"SubSceneId", "441"}};
  scenes["45"] = SceneRow(45, "endlessmode", 8, 4);
  scenes["451"] = SceneRow(451, "end_a", 15, 0);
  tables["Scene"]["Relation"]["row5"] = {{"MainSceneId", 45}, {"SubSceneId", "451"}};
  scenes["46"] = SceneRow(46, "garbage", 10, 1);
  scenes["461"] = SceneRow(461, "garb_a", 15, 0);
  tables["Scene"]["Relation"]["row6"] = {{"MainSceneId", 46}, {"SubSceneId", "461"}};
  scenes["47"] = SceneRow(47, "garbage_empty", 10, 1);
  // The settings are stored as strings, and the windows show these numbers as the parameters of
  // their description texts.
  tables["Table"]["Setting"]["EndlessCorrectClickTime"] = "2";
  tables["Table"]["Setting"]["EndlessWrongClickTime"] = "3";
  tables["Table"]["Setting"]["AdventureAddTimePerRound"] = "30";
  tables["Table"]["Setting"]["AdventureAddTimePerRoundWhitOutProp"] = "20";
  tables["Table"]["Setting"]["SurvivalAddTimePerRound"] = "15";
  tables["Table"]["Setting"]["SurvivalExtendTimes"] = "2";
  tables["Table"]["Setting"]["PassThroughSceneCount"] = "3";
  return tables;
}

// Base of the entry window suites. Members are constructed in the order world, source, backs, so
// the world already exists when the constructor body sets its clock and record.
class ModeEntryTest : public ::testing::Test {
 protected:
  ModeEntryTest() {
    vh::RegisterModeEntryComponents(engine::Registry::Default());
    // The cache is static and would otherwise carry the refresh times of an earlier test into this
    // one, which would change the number of requests.
    vh::RankRefreshCache::Clear();
    vh::ServiceProvider<vh::IRankRefreshInfoSource>::Install([this] { return static_cast<vh::IRankRefreshInfoSource*>(&source); });
    // The present lies 1,000,000 s before the earliest refresh time, 1800000000, so the scripted
    // periods are still running.
    world.game().clock().SetUnixMillis(std::int64_t{1799000000} * 1000);
    // The starting amount for the payment checks: a survival start costs 5 and leaves 15.
    record().stamina = 20;
  }
  // The installed function captures this fixture. It is removed in the destructor body, which runs
  // before source is destroyed, so it is not left pointing at a dead member.
  ~ModeEntryTest() override { vh::ServiceProvider<vh::IRankRefreshInfoSource>::Uninstall(); }

  vh::PlayerData& record() { return world.players().record(); }
  // Gives null if the window was refused or lacks the component. Two frames pass, enough for the
  // scripted source to answer when it is not held.
  template <class W>
  W* Open(int sceneId) {
    engine::GameObject* window =
        world.active()->CreateWindow(W::kWindowName, W::kUIGroup, vh::WindowParams{sceneId, vh::Action([this] { ++backs; })});
    world.game().StepFrames(2);
    return window ? window->GetComponent<W>() : nullptr;
  }
  // A new window ignores taps at first; after 0.6 s its inputs are armed.
  void Arm() { world.game().StepSeconds(0.6); }
  // Moves only the clock and steps no frame, so animations and input delays do not advance. The
  // factor is a long long, which keeps the product from overflowing an int.
  void Advance(int seconds) { world.game().clock().SetUnixMillis(world.game().clock().UnixMillis() + seconds * 1000LL); }
  static std::string First(vh::LanguageTextBox* box) { return box && !box->Params().empty() ? box->Params()[0] : "<none>"; }
  // Returns 0 when no message box is open, so one comparison checks both that the box is there and
  // what it says.
  int MsgBoxText() const {
    engine::GameObject* box = world.Window("MsgBox");
    auto* msg = box ? box->GetComponent<vh::MsgBox>() : nullptr;
    return msg && msg->MsgText ? msg->MsgText->TextId() : 0;
  }

  vhtest::SelectionWorld world{ModeTables()};
  ScriptedRankSource source;
  // Counts the runs of onBack over all windows a test opens; it is not reset between them.
  int backs = 0;
};

}  // namespace modeentrytest
