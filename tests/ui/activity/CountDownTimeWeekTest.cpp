/*
 * Drives a weekly opening-hours widget through a whole closed, open, closed cycle on the test
 * game's clock. The fixture builds the widget's child objects by hand. The test passes the
 * current, start and end times as strings of seconds, then steps just past each boundary. Whether
 * the period is open is read from the description's text id and the icon's tint.
 */
#include "ui/activity/CountDownTimeWeek.h"

#include <gtest/gtest.h>

#include "core/time/DateTimeUtil.h"
#include "tests/support/TestGame.h"

namespace {

class CountDownTimeWeekTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.clock().SetUtcOffset(0);
    auto* object = engine::GameObject::Create("Activity");
    widget = object->AddComponent<vh::CountDownTimeWeek>();
    auto* desc = engine::GameObject::Create("Desc", object);
    desc->AddComponent<engine::Text>();
    widget->Desc = desc->AddComponent<vh::LanguageTextBox>();
    auto* time = engine::GameObject::Create("Time", object);
    time->AddComponent<engine::Text>();
    widget->Time = time->AddComponent<vh::CountdownText>();
    widget->IconImage = engine::GameObject::Create("Icon", object)->AddComponent<engine::Image>();
  }
  // Only the red channel is read, so a tint with red at 0.75 or above counts as not grey.
  bool Grey() const { return widget->IconImage->color().r < 0.75f; }

  vhtest::TestGame game;
  vh::CountDownTimeWeek* widget = nullptr;
};

TEST_F(CountDownTimeWeekTest, ServerPeriodClosedThenOpenThenClosedUntilTheNextWeeksStart) {
  const std::int64_t now = vh::DateTimeUtil::GetTimeStamp();
  widget->ShowCountdownTimeBySrv(std::to_string(now), std::to_string(now + 10), std::to_string(now + 30));
  EXPECT_EQ(widget->Desc->TextId(), 1359);
  EXPECT_TRUE(Grey());
  game.StepSeconds(11);
  EXPECT_EQ(widget->Desc->TextId(), 1360);
  EXPECT_FALSE(Grey());
  // 11 + 21 puts the clock at 32 s, two seconds past the end at 30.
  game.StepSeconds(21);
  // Closed again, counting to the start one week on from the time the phase began.
  EXPECT_EQ(widget->Desc->TextId(), 1359);
  EXPECT_TRUE(Grey());
  game.StepSeconds(60);
  EXPECT_EQ(widget->Desc->TextId(), 1359);
}

TEST_F(CountDownTimeWeekTest, AnEmptyNowDoesNothing) {
  widget->ShowCountdownTimeBySrv("", "1", "2");
  EXPECT_EQ(widget->Desc->TextId(), 0);
}

}  // namespace
