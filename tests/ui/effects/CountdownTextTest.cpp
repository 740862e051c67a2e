/*
 * Covers the countdown label in two parts: the static formatting of whole seconds, and the running
 * countdown on a live object. The running tests set a countdown, step frames, and watch the text,
 * the finish callback and the moment the object hides itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/support/TestGame.h"
#include "ui/effects/CountdownText.h"

namespace {

using vh::CountdownText;
using Show = CountdownText::ShowType;

TEST(CountdownTextTest, FormatsWholeSecondsInEachShowType) {
  struct Case {
    std::int64_t seconds;
    Show type;
    const char* text;
  };
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Without a day field the day moves into the
  // hours, giving 25. The hour-minute form drops the seconds, the seconds form shows the rest
  // within the minute (75 gives 15), and a value outside the enum falls back to minutes and
  // seconds.
  const Case cases[] = {
      {90061, Show::ST_Day, "01:01:01:01"}, {90061, Show::ST_Hour, "25:01:01"}, {3725, Show::ST_Min, "62:05"},
      {3725, Show::ST_HM, "01:02"},         {75, Show::ST_Sec, "15"},          {360000, Show::ST_Hour, "100:00:00"},
      {0, Show::ST_Day, "00:00:00:00"},     {59, static_cast<Show>(9), "00:59"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountdownText::FormatSeconds(c.seconds, c.type), c.text) << c.seconds << " " << static_cast<int>(c.type);
}

class CountdownRun : public ::testing::Test {
 protected:
  void SetUp() override {
    object = engine::GameObject::CreateUI("countdown");
    text = object->AddComponent<engine::Text>();
    countdown = object->AddComponent<CountdownText>();
    countdown->Countdown = text;
  }
  vhtest::TestGame game;
  engine::GameObject* object = nullptr;
  engine::Text* text = nullptr;
  CountdownText* countdown = nullptr;
};

TEST_F(CountdownRun, ThreeSecondsTickAboutEverySecondThenHideWithTheCallback) {
  int finished = 0;
  countdown->SetCountdown(3, [&finished] { ++finished; }, Show::ST_Sec);
  EXPECT_EQ(text->text(), "03");
  std::vector<std::string> written;
  int frame = 0;
  // The cap of 400 frames ends the loop even if the object never hides.
  while (object->activeSelf() && frame < 400) {
    std::string before = text->text();
    game.Step();
    ++frame;
    if (text->text() != before) written.push_back(text->text());
  }
  double hiddenAt = frame * vhtest::TestGame::kFrame;
  // "03" is missing because it was written inside SetCountdown, before the loop began comparing.
  EXPECT_EQ(written, (std::vector<std::string>{"02", "01", "00"}));
  EXPECT_EQ(finished, 1);
  // 4 x 0.92 = 3.68, and one more frame brings it to about 3.7. The last tick comes after "00" was
  // shown, so zero stays readable before the object hides.
  EXPECT_NEAR(hiddenAt, 3.7, 0.05) << "four ticks of about 0.92 s and one frame";
}

TEST_F(CountdownRun, ZeroShowsOnceAndHidesOneFrameLater) {
  int finished = 0;
  countdown->SetCountdown(0, [&finished] { ++finished; }, Show::ST_Min);
  EXPECT_EQ(text->text(), "00:00");
  EXPECT_TRUE(object->activeSelf());
  game.Step();
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(finished, 1);
}

}  // namespace
