/*
 * Pins the exact passwords built from given keys, with and without an account name, so a change to
 * the index rule shows up as a changed text.
 */
#include "core/startup/PasswordBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vh::PasswordBuilder;
using vh::PasswordKey;

// The keys the start scene ships with: every stored save was sealed with these passwords, so the
// expected texts (worked out by hand from the index rule) must never change.
const PasswordKey kShippedStoreKey{"qW3eR5tY7uI9oP1aS2dF4gH6jK8lZ0xCvBnMQwErTyUiOpAsDfGhJkLzXcVbNm!#$%&*+-=?@^_~.,:;()", 29, 17};
const PasswordKey kShippedPlayerKey{"Mn8Bv6Cx4Zl2Kj0Hg9Fd7Sa5Qp3Wo1Ei_Ru-Ty=Nm+Lk*Jh&Gf%Ds$Aq#Zw!Xe@Cr^Vt~Bu.Io,Pl:Ok;I", 37, 11};
// Character i comes from index (i * 7 + 3) mod 36, which gives 3, 10, 17, 24, 31, 2, or DKRY5C.
const PasswordKey kSmallKey{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 7, 3};

TEST(PasswordBuilderTest, KnownAnswers) {
  struct Case {
    PasswordKey key;
    const char* expected;
  } cases[] = {
      {kShippedStoreKey, "2A~Hh(lXevm7w&PU?ds.6J)ZcRB!uE*1"},
      {kShippedPlayerKey, "2GBm:_BQeg$4JMy,1VSwj%6Lku.3CFql"},
      {kSmallKey, "DKRY5CJQX4BIPW3AHOV29GNU18FMT07E"},
      {{"abc", 4000000000u, 4000000000u}, "bcabcabcabcabcabcabcabcabcabcabc"},  // no overflow in the rule
  };
  for (const Case& c : cases) EXPECT_EQ(PasswordBuilder::Build(c.key), c.expected) << c.key.table;
}

// The account goes in after as many characters as it is long: "u7" follows DK. The 40-character
// account follows 7 characters, which fits 40 mod 33, 33 being the number of insertion points in a
// 32-character text.
TEST(PasswordBuilderTest, KnownAnswersWithTheAccountInserted) {
  struct Case {
    PasswordKey key;
    std::string account;
    const char* expected;
  } cases[] = {
      {kShippedPlayerKey, "player-42", "2GBm:_BQeplayer-42g$4JMy,1VSwj%6Lku.3CFql"},
      {kShippedStoreKey, "player-42", "2A~Hh(lXeplayer-42vm7w&PU?ds.6J)ZcRB!uE*1"},
      {kSmallKey, "u7", "DKu7RY5CJQX4BIPW3AHOV29GNU18FMT07E"},
      {kSmallKey, "", "DKRY5CJQX4BIPW3AHOV29GNU18FMT07E"},
      {kSmallKey, std::string(40, 'x'), "DKRY5CJxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxQX4BIPW3AHOV29GNU18FMT07E"},
  };
  for (const Case& c : cases) EXPECT_EQ(PasswordBuilder::BuildForAccount(c.key, c.account), c.expected) << c.account;
}

// An empty table or a zero multiplier yields an empty text, and the account alone is not returned
// either.
TEST(PasswordBuilderTest, AnUnsetKeyBuildsNothing) {
  EXPECT_EQ(PasswordBuilder::Build({"", 7, 3}), "");
  EXPECT_EQ(PasswordBuilder::Build({"ABC", 0, 3}), "");
  EXPECT_EQ(PasswordBuilder::BuildForAccount({"ABC", 0, 3}, "u7"), "");
}

}  // namespace
