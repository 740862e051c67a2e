/*
 * Tests the pool that keeps two slots of ad units for each type and renews them over time. Type 0
 * holds the rewarded units and type 1 the interstitials. Hand-driven units report loads, failures
 * and closes to the manager, which passes states on to a recording callback and replaces units
 * that closed, failed or grew too old. Tests first call Build, which configures the pool and
 * starts the renewal, and then move game time forward. A last test covers the line limit of the
 * debug log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "shell/ads/AdConfigReader.h"
#include "shell/ads/units/AdUnitManager.h"
#include "shell/ads/units/AdmobDebugWindow.h"
#include "shell/ads/units/NoReadyAdUnit.h"
#include "tests/shell/ads/AdsFixture.h"

namespace {

using adstest::State;

// The advertiser's side: every report it receives.
class RecordingCallback : public engine::Component, public vh::ads::IAdvertiserCallback {
 public:
  void OnInitial(bool, const std::string&) override {}
  // Keeps the states in order of arrival, so a test can detect both a missing and an extra report.
  void OnShowAd(State state, const std::string&, const std::string&) override { states.push_back(state); }
  std::vector<State> states;
};

// A unit the test loads, fails, shows and closes by hand.
class ScriptedUnit final : public vh::ads::AdUnitBase {
 public:
  bool Show() override { return true; }
  void Release() override { released = true; }
  // Readiness and build time are set before the listener hears of the load, so the manager sees a
  // complete unit when it reacts. The build time is given by the caller, which lets a test make a
  // unit look as old as it needs.
  void Load(double buildTime) {
    SetIsReady(true);
    SetBuildTime(static_cast<float>(buildTime));
    if (auto* listener = Listener()) listener->OnAdLoad(this);
  }
  void Fail() {
    SetHasError(true);
    if (auto* listener = Listener()) listener->OnError(this, 0, "no fill");
  }
  void Close() {
    if (auto* listener = Listener()) listener->OnAdClose(this);
  }
  bool released = false;
};

class TestPool : public vh::ads::AdUnitManager {
 public:
  std::string AdName() const override { return "pool"; }
  bool SupportPlatform() const override { return true; }
  // Without a configured id the slot gets a unit that is never ready, and it is not added to made.
  // With full lists made is filled in slot order: indexes 0 and 1 are type 0, indexes 2 and 3 type
  // 1.
  std::shared_ptr<vh::ads::AdUnitBase> NewAdUnit(int type, int id) override {
    const std::string code = GetCodeId(type, id);
    if (code.empty()) return std::make_shared<vh::ads::NoReadyAdUnit>();
    auto unit = std::make_shared<ScriptedUnit>();
    unit->Initial(this, "user", code, type, id, {});
    made.push_back(unit);
    return unit;
  }
  // Gives null for a slot that holds a never-ready unit or was emptied, since the cast then fails.
  // An unknown type or id throws.
  ScriptedUnit* At(int type, int id) const { return dynamic_cast<ScriptedUnit*>(Units().at(type).at(id).get()); }
  // Shares ownership, so a unit the manager has dropped stays alive and can still send late
  // events.
  std::vector<std::shared_ptr<ScriptedUnit>> made;
};

class AdUnitManagerTest : public ::testing::Test {
 protected:
  // The defaults fill all four slots. A test that changes Expire does so before calling this, as
  // the first renewal pass runs from here.
  void Build(std::vector<std::string> rewarded = {"r0", "r1"}, std::vector<std::string> interstitial = {"i0", "i1"}) {
    auto settings = vh::ads::ReadAdConfig(adstest::ConfigXml({{"pool", true, rewarded, interstitial}}));
    ASSERT_TRUE(pool->Initial("user", callback, settings.at("poolandroidglobal")));
    pool->BeginUpdateAdUnit();
  }
  double Now() const { return engine::Time::realtimeSinceStartup(); }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  engine::GameObject* object = engine::GameObject::Create("Ads");
  RecordingCallback* callback = object->AddComponent<RecordingCallback>();
  TestPool* pool = object->AddComponent<TestPool>();
};

TEST_F(AdUnitManagerTest, TheReadyUnitHeldLongestIsShownAndTheLowerIdOnATie) {
  Build();
  // Moves the clock well past the largest age of 30, so that now - age stays a positive time.
  game.StepSeconds(100.0);
  struct Case {
    const char* what;
    double age0, age1;  // seconds since loading; negative: not ready
    int shown;          // -1: none
  };
  // The unit with the greater age wins, as with 20 against 10; equal ages of 15 go to id 0. A unit
  // that is not ready is passed over whatever its age.
  const Case cases[] = {{"unit 1 loaded earlier", 10, 20, 1},
                        {"same instant", 15, 15, 0},
                        {"unit 0 loaded earlier", 30, 20, 0},
                        {"only unit 1 ready", -1, 5, 1},
                        {"none ready", -1, -1, -1}};
  for (const Case& c : cases) {
    const double now = Now();
    for (int id : {0, 1}) {
      ScriptedUnit* unit = pool->At(0, id);
      const double age = id == 0 ? c.age0 : c.age1;
      unit->SetIsReady(age >= 0);
      unit->SetBuildTime(static_cast<float>(now - age));
    }
    auto chosen = pool->GetAvailableAdUnit(0);
    EXPECT_EQ(chosen ? chosen->Id() : -1, c.shown) << c.what;
    EXPECT_EQ(pool->IsReady(0), c.shown >= 0) << c.what;
  }
  EXPECT_EQ(pool->GetAvailableAdUnit(2), nullptr) << "a type without a list";
}

TEST_F(AdUnitManagerTest, MissingUnitIdsGiveNeverReadySlots) {
  // One rewarded id and no interstitial ids leave three of the four slots without a code, so a
  // single scripted unit is made.
  Build({"r0"}, {});
  ASSERT_NE(pool->At(0, 0), nullptr);
  EXPECT_NE(dynamic_cast<vh::ads::NoReadyAdUnit*>(pool->Units()[0][1].get()), nullptr);
  EXPECT_NE(dynamic_cast<vh::ads::NoReadyAdUnit*>(pool->Units()[1][0].get()), nullptr);
  EXPECT_NE(dynamic_cast<vh::ads::NoReadyAdUnit*>(pool->Units()[1][1].get()), nullptr);
  pool->At(0, 0)->Load(Now());
  EXPECT_EQ(pool->GetAvailableAdUnit(0)->Id(), 0);
  EXPECT_FALSE(pool->IsReady(1)) << "no interstitial ids: interstitials are never ready";
  EXPECT_FALSE(pool->ShowAD(1));
  EXPECT_TRUE(log.Contains("AdUnit is null, need check ready before show."));
  // Several renewal passes fall into this time. The never-ready units must survive them, and made
  // stays at 1.
  game.StepSeconds(200.0);
  EXPECT_NE(dynamic_cast<vh::ads::NoReadyAdUnit*>(pool->Units()[0][1].get()), nullptr) << "never renewed";
  EXPECT_EQ(pool->made.size(), 1u);
}

TEST_F(AdUnitManagerTest, ARenewalPassRunsAtOnceAndEveryMinuteReplacingOverAgeAndFailedUnits) {
  Build();
  EXPECT_EQ(log.Count("Update AdUnit."), 1) << "the first pass runs at once";
  game.StepSeconds(10.0);
  // Hold times at the next pass (about 50 s from now): 2699 s and 2701 s.
  const double pass = Now() + 50.0;
  pool->At(0, 0)->Load(pass - 2699.0);
  pool->At(0, 1)->Load(pass - 2701.0);
  ScriptedUnit* kept = pool->At(0, 0);
  std::shared_ptr<ScriptedUnit> older = pool->made[1];
  pool->At(1, 0)->Fail();
  std::shared_ptr<ScriptedUnit> failed = pool->made[2];
  // Just enough time for one more pass. It replaces the over-age unit and the failed one, so made
  // grows from 4 to 6.
  game.StepSeconds(51.0);
  EXPECT_EQ(log.Count("Update AdUnit."), 2);
  EXPECT_EQ(pool->At(0, 0), kept) << "held 2699 s: kept";
  EXPECT_NE(pool->At(0, 1), older.get()) << "held 2701 s: replaced";
  EXPECT_TRUE(older->released);
  EXPECT_TRUE(log.Contains("AdUnit r1 expire: 27"));
  EXPECT_NE(pool->At(1, 0), failed.get()) << "a failed load is replaced within a minute";
  EXPECT_TRUE(failed->released);
  EXPECT_TRUE(log.Contains("AdUnit i0 expire: 0"));
  EXPECT_FALSE(pool->At(0, 1)->IsReady()) << "the replacement loads anew";
  EXPECT_FALSE(pool->At(1, 0)->HasError());
  EXPECT_EQ(pool->made.size(), 6u);
}

TEST_F(AdUnitManagerTest, AClosedUnitsSlotLoadsAnewAndItsLateEventsAreIgnored) {
  Build();
  pool->At(0, 0)->Load(Now());
  // Holding the unit here keeps it valid after its slot is refilled, which the late events below
  // need.
  std::shared_ptr<ScriptedUnit> shown = pool->made[0];
  ASSERT_TRUE(pool->ShowAD(0));
  shown->Close();
  EXPECT_EQ(callback->states, (std::vector<State>{State::Loaded, State::Close}));
  ScriptedUnit* fresh = pool->At(0, 0);
  EXPECT_NE(fresh, shown.get());
  EXPECT_TRUE(shown->released);
  EXPECT_FALSE(fresh->IsReady());

  // The dropped unit closes once more, late: no Close reaches the manager and the fresh unit stays.
  shown->Close();
  // A load report and a direct renewal request from the dropped unit must not touch the slot
  // either, although its type and id still match the fresh unit's.
  shown->Load(Now());
  pool->RenewAdUnit(shown.get());
  EXPECT_EQ(callback->states, (std::vector<State>{State::Loaded, State::Close}));
  EXPECT_EQ(pool->At(0, 0), fresh);
  EXPECT_FALSE(fresh->released);
}

TEST_F(AdUnitManagerTest, TheUnitOnScreenIsNotReplacedByARenewalPass) {
  // A short limit makes the unit over-age, at about 61 seconds, by the pass at 60 seconds. Being
  // on screen protects it until it closes, and the close then replaces it.
  pool->Expire = 30.0f;
  Build();
  pool->At(0, 0)->Load(Now());
  std::shared_ptr<ScriptedUnit> shown = pool->made[0];
  ASSERT_TRUE(pool->ShowAD(0));
  game.StepSeconds(61.0);
  EXPECT_EQ(pool->At(0, 0), shown.get()) << "over-age but showing";
  shown->Close();
  EXPECT_EQ(callback->states.back(), State::Close);
  EXPECT_NE(pool->At(0, 0), shown.get());
}

TEST_F(AdUnitManagerTest, ReleaseEmptiesEverySlotAndTheRenewalFindsNothing) {
  Build();
  pool->Release();
  // The slots themselves remain and hold null, so the pass that still runs after the release has
  // to cope with empty ones.
  for (const auto& units : pool->Units())
    for (const auto& unit : units) EXPECT_EQ(unit, nullptr);
  for (const auto& unit : pool->made) EXPECT_TRUE(unit->released);
  game.StepSeconds(61.0);
  EXPECT_EQ(log.Count("Update AdUnit."), 2);
  EXPECT_FALSE(pool->IsReady(0));
}

TEST(AdmobDebugWindowTest, TheLogKeepsItsLast40Lines) {
  vh::ads::AdmobDebugWindow::ResetLog();
  for (int i = 1; i <= 41; ++i) vh::ads::AdmobDebugWindow::Log("line " + std::to_string(i) + "\n");
  std::string expected;
  for (int i = 2; i <= 41; ++i) expected += "line " + std::to_string(i) + "\n";
  EXPECT_EQ(vh::ads::AdmobDebugWindow::LogContent(), expected);
  vh::ads::AdmobDebugWindow::Log("a\nb\nc\n");
  EXPECT_EQ(vh::ads::AdmobDebugWindow::LogContent().substr(0, 8), "line 5\nl");
  vh::ads::AdmobDebugWindow::ResetLog();
}

}  // namespace
