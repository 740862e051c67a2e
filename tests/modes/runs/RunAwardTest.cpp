/*
 * Pins the gold, experience and result text that the run award computes for round, endless and
 * timed runs. Each call takes a RunAwardInput, whose values are in order the base award, the gold
 * multiplier, the coins collected and the experience limit. The three entry points differ in what
 * they count and in whether the multiplier applies, and no game or scene is needed.
 */
#include "modes/runs/RunAward.h"

#include <gtest/gtest.h>

#include <string>

namespace vhtest {
namespace {

struct RoundCase {
  std::string name;
  float k;
  int finishedSceneCount;
  int goldBase;
  vh::RunAwardInput in;
  int gold;
  int exp;
  std::string resultText;
};

// Experience references are computed in single precision: in double the first two would be
// 999 and 57166.
TEST(RunAwardTest, RoundRunsPayPerRoundAboveTheBaseAndExperienceByRound) {
  // Paid rounds are finishedSceneCount - goldBase + 1, and none below the base. With 6 and 3 that
  // is 4 rounds, so 100 * 4 * 2 + 30 = 830: the coins are added after doubling. The experience
  // values fit limit * tanh(k * count / 2) cut to an integer, so a count of 1 gives 1000 *
  // tanh(0.5) = 462. The text shows one round fewer than the count.
  const RoundCase cases[] = {
      {"survival ends in round 2 with gold base 3: coins only", 1.0f, 2, 3, {100, 1, 30, 1000}, 30, 761, "1"},
      {"survival ends in round 1", 1.0f, 1, 2, {100, 2, 7, 1000}, 7, 462, "0"},
      {"survival five rounds completed, double gold", 1.0f, 6, 3, {100, 2, 30, 1000}, 830, 995, "5"},
      {"survival far run rounds up in single precision", 1.0f, 17, 1, {10, 1, 0, 1000}, 170, 1000, "16"},
      {"adventure first round with gold base 1", 0.1f, 1, 1, {50, 1, 3, 1000}, 53, 49, "0"},
      {"adventure thirteen rounds", 0.1f, 13, 2, {10, 1, 0, 100000}, 120, 57167, "12"},
  };
  for (const RoundCase& c : cases) {
    const vh::RunAward award = vh::RunAward::Rounds(c.in, c.k, c.finishedSceneCount, c.goldBase);
    EXPECT_EQ(award.gold, c.gold) << c.name;
    EXPECT_EQ(award.exp, c.exp) << c.name;
    EXPECT_EQ(award.resultText, c.resultText) << c.name;
    EXPECT_TRUE(award.showRound) << c.name;
  }
}

TEST(RunAwardTest, EndlessPaysPerActorWithoutDoubleGold) {
  const vh::RunAward none = vh::RunAward::Found({20, 2, 12, 1000}, 0);
  EXPECT_EQ(none.gold, 12);
  EXPECT_EQ(none.exp, 0);
  EXPECT_EQ(none.resultText, "0");
  const vh::RunAward hundred = vh::RunAward::Found({20, 2, 12, 1000}, 100);
  // 20 * 100 + 12: the multiplier of 2 is passed but must not apply here.
  EXPECT_EQ(hundred.gold, 2012);
  EXPECT_EQ(hundred.exp, 462);
  EXPECT_EQ(hundred.resultText, "100");
  EXPECT_TRUE(hundred.showRound);
}

TEST(RunAwardTest, TimeRunsPayForTheSecondsUnderTheLimit) {
  // 300 - 61.5 = 238.5 seconds under the limit, at 2 gold a second on a base of 100.
  const vh::RunAward fast = vh::RunAward::Time({100, 2, 30, 1000}, 61.5f, 300, 2.0f);
  EXPECT_EQ(fast.gold, 2 * 577 + 30);
  EXPECT_EQ(fast.exp, 983);
  EXPECT_EQ(fast.resultText, "61.50");
  EXPECT_FALSE(fast.showRound);
  // At or over the limit only the base and the coins are paid.
  for (float seconds : {300.0f, 451.257f}) {
    const vh::RunAward slow = vh::RunAward::Time({100, 2, 30, 1000}, seconds, 300, 2.0f);
    // The multiplier still doubles the base: 100 * 2 + 30.
    EXPECT_EQ(slow.gold, 230) << seconds;
    EXPECT_EQ(slow.exp, 0) << seconds;
  }
  EXPECT_EQ(vh::RunAward::Time({0, 1, 0, 1000}, 451.257f, 300, 2.0f).resultText, "451.26");
}

TEST(RunAwardTest, GoldWrapsAsThirtyTwoBitIntegers) {
  // One paid round gives 2147483647 * 2 = 4294967294, which is -2 once reduced to 32 bits.
  const vh::RunAward award = vh::RunAward::Rounds({2147483647, 2, 0, 0}, 1.0f, 1, 1);
  EXPECT_EQ(award.gold, -2);
}

}  // namespace
}  // namespace vhtest
