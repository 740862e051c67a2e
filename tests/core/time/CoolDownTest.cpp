/*
 * Checks when CoolDown::Hit succeeds and how holders share state. A private cooldown keeps its
 * last hit to itself; a shared one keeps it under its name in a JSON record, so holders of the
 * same name and record block one another. The tests step game time and ask Hit shortly before and
 * at the moment of readiness.
 */
#include "core/time/CoolDown.h"

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vh {
namespace {

// Game time moves in steps of 0.25 s, exact in binary.
class CoolDownTest : public ::testing::Test {
 protected:
  // The 1e-9 margin keeps rounding from adding a step: StepTo(1.25) takes five steps from 0.
  void StepTo(double seconds) {
    while (engine::Time::time() < seconds - 1e-9) game.Step(0.25);
  }
  vhtest::TestGame game;
};

TEST_F(CoolDownTest, PrivateCoolDownIsReadyOnceItsTimeHasPassedAndReArmsOnAHit) {
  auto cd = CoolDown::CreateCoolDown(1.5f, 0.0f);
  StepTo(1.25);
  EXPECT_FALSE(cd->Hit());
  StepTo(1.5);
  EXPECT_TRUE(cd->Hit());
  EXPECT_FALSE(cd->Hit());
  // The hit at 1.5 s restarted the count, so only 1.25 s have passed and readiness returns at 3.0
  // s.
  StepTo(2.75);
  EXPECT_FALSE(cd->Hit());
  StepTo(3.0);
  EXPECT_TRUE(cd->Hit());
  cd->Clear();
  EXPECT_TRUE(cd->Hit());  // 3 s since game time 0
}

TEST_F(CoolDownTest, SharedHoldersOfOneRecordShareTheLastHit) {
  auto record = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::object());
  auto first = CoolDown::CreateCoolDown("IconTextTimeName", record, 1.0f, 0.0f);
  auto second = CoolDown::CreateCoolDown("IconTextTimeName", record, 1.0f, 0.0f);
  auto other = CoolDown::CreateCoolDown("Other", record, 1.0f, 0.0f);
  EXPECT_EQ((*record)["IconTextTimeName"], 0);
  StepTo(2.0);
  EXPECT_TRUE(first->Hit());
  EXPECT_DOUBLE_EQ((*record)["IconTextTimeName"].get<double>(), 2.0);
  EXPECT_FALSE(second->Hit());
  EXPECT_TRUE(other->Hit());
  StepTo(3.0);
  EXPECT_TRUE(second->Hit());
  EXPECT_FALSE(first->Hit());
}

TEST_F(CoolDownTest, MakingAnotherSharedHolderDoesNotReArmTheOthers) {
  auto record = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::object());
  auto first = CoolDown::CreateCoolDown("cd", record, 1.0f, 0.0f);
  StepTo(5.0);
  EXPECT_TRUE(first->Hit());
  auto late = CoolDown::CreateCoolDown("cd", record, 1.0f, 0.0f);
  // Creation writes 0 only when the name is absent; here the hit at 5 s stays.
  EXPECT_DOUBLE_EQ((*record)["cd"].get<double>(), 5.0);
  EXPECT_FALSE(late->Hit());
  // Clear resets the shared value, which frees the other holder as well.
  first->Clear();
  EXPECT_TRUE(late->Hit());
}

TEST_F(CoolDownTest, SharedRecordThatIsNoObjectIsReportedAndTheHolderWorksAlone) {
  vhtest::LogCapture log;
  auto record = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::array());
  auto cd = CoolDown::CreateCoolDown("cd", record, 1.0f, 0.0f);
  auto none = CoolDown::CreateCoolDown("cd", nullptr, 1.0f, 0.0f);
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 2);
  EXPECT_TRUE(record->is_array());
  StepTo(1.0);
  EXPECT_TRUE(cd->Hit());
  // The hit on cd does not block this one: without a usable record the two share nothing, despite
  // the same name.
  EXPECT_TRUE(none->Hit());
  EXPECT_FALSE(cd->Hit());
}

}  // namespace
}  // namespace vh
