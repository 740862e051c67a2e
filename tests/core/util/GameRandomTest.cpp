/*
 * Loads small, known tables into GameRandom and compares the draws with the entries they must come
 * from. The table is static and shared by all generators, while each generator has its own
 * position, so a test loads a table first and then creates a generator that starts at entry 0.
 * Captured log output shows when a bad table, seed or bound was reported.
 */
#include "core/util/GameRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

using vh::GameRandom;

// Encodes each value low byte first, the layout LoadRandomArray reads: 0x0201 becomes the bytes 01
// 02.
std::string TableBytes(const std::vector<std::uint16_t>& values) {
  std::string bytes;
  for (std::uint16_t v : values) {
    bytes.push_back(static_cast<char>(v & 0xFF));
    bytes.push_back(static_cast<char>(v >> 8));
  }
  return bytes;
}

// A full table whose entry i is i, so a draw shows the position it read.
std::vector<std::uint16_t> CountingTable() {
  std::vector<std::uint16_t> values(GameRandom::kTableSize);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::uint16_t>(i);
  return values;
}

class GameRandomTest : public ::testing::Test {
 protected:
  // Without this the static table would carry over into the next test.
  void TearDown() override { GameRandom::LoadRandomArray({}); }
  vhtest::LogCapture log;
};

TEST_F(GameRandomTest, TableIsReadAsLittleEndianPairsIgnoringAnOddLastByte) {
  // Five bytes make two pairs, 01 02 and ff 7f. The trailing 05 has no partner and is dropped. The
  // short table is still loaded, with only a warning.
  GameRandom::LoadRandomArray(std::string("\x01\x02\xff\x7f\x05", 5));
  EXPECT_EQ(GameRandom::RandomArray(), (std::vector<std::uint16_t>{0x0201, 0x7fff}));
  EXPECT_TRUE(log.Contains("Game random table holds 2 values instead of 32768"));
}

struct BoundCase {
  std::uint16_t tableValue;
  std::uint16_t min;
  std::uint16_t max;
  std::uint32_t expected;
};

// Both bounds are inclusive. For 3 to 5, table value 0 gives 3, 32767 gives 5, and 16384, about
// half of 32767, gives the middle value 4. A value of 65535 would scale to about 7, so the result
// has to be held at the maximum.
TEST_F(GameRandomTest, BoundedDrawsScaleTheTableValueIntoMinToMax) {
  const BoundCase cases[] = {
      {0, 3, 5, 3}, {32767, 3, 5, 5}, {16384, 3, 5, 4}, {32767, 0, 0, 0}, {32767, 7, 7, 7},
      {0, 0, 65535, 0}, {32767, 0, 65535, 65535},
      {65535, 3, 5, 5},  // damaged table value: still inside the bounds
  };
  for (const BoundCase& c : cases) {
    GameRandom::LoadRandomArray(TableBytes({c.tableValue}));
    // A fresh generator starts at position 0, so its first draw reads the single entry just
    // loaded.
    GameRandom random;
    EXPECT_EQ(random.getUInt32Random(c.min, c.max), c.expected)
        << "value " << c.tableValue << " in [" << c.min << ", " << c.max << "]";
  }
}

TEST_F(GameRandomTest, PositionWrapsFromTheLastEntryToTheFirst) {
  GameRandom::LoadRandomArray(TableBytes(CountingTable()));
  GameRandom random;
  // Positions run from 0 to 32767, so this seed selects the last of the 32768 entries and the next
  // draw has to wrap.
  random.setSeed(32767);
  EXPECT_EQ(random.getUInt32Random(), 32767u);
  EXPECT_EQ(random.getUInt32Random(), 0u);
  EXPECT_EQ(random.getUInt32Random(), 1u);
}

TEST_F(GameRandomTest, SeedWithBitFifteenWarnsAndRestartsAtZero) {
  GameRandom::LoadRandomArray(TableBytes(CountingTable()));
  GameRandom random;
  // Moving away from 0 first makes the last check meaningful: if the refused seed left the
  // position alone, the final draw would be 101 instead of 0.
  random.setSeed(100);
  EXPECT_EQ(random.getUInt32Random(), 100u);
  random.setSeed(32768);
  EXPECT_TRUE(log.Contains("Failed to set game random seed."));
  EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 1);
  EXPECT_EQ(random.getUInt32Random(), 0u);
}

TEST_F(GameRandomTest, GeneratorsKeepTheirOwnPositions) {
  GameRandom::LoadRandomArray(TableBytes(CountingTable()));
  GameRandom first;
  GameRandom second;
  first.getUInt32Random();
  first.getUInt32Random();
  EXPECT_EQ(second.getUInt32Random(), 0u);
  EXPECT_EQ(first.getUInt32Random(), 2u);
}

TEST_F(GameRandomTest, ShortTableRepeatsInsteadOfReadingPastItsEnd) {
  GameRandom::LoadRandomArray(TableBytes({10, 20}));
  GameRandom random;
  // With two entries, position 5 maps to 5 mod 2 = 1, which holds 20. The following draw is at
  // entry 0 and gives 10.
  random.setSeed(5);
  EXPECT_EQ(random.getUInt32Random(), 20u);
  EXPECT_EQ(random.getUInt32Random(), 10u);
}

TEST_F(GameRandomTest, FloatDrawsSpanMinToMax) {
  // The entries are read in order, one per draw: 0 gives the minimum, 32767 the maximum. 16384 /
  // 32767 * 2 is about 1.00003, slightly off the middle, hence the tolerance in the last check.
  GameRandom::LoadRandomArray(TableBytes({0, 32767, 16384}));
  GameRandom random;
  EXPECT_FLOAT_EQ(random.getFloatRandom(-1.0f, 3.0f), -1.0f);
  EXPECT_FLOAT_EQ(random.getFloatRandom(-1.0f, 3.0f), 3.0f);
  EXPECT_NEAR(random.getFloatRandom(0.0f, 2.0f), 1.0f, 1e-4f);
}

struct FailureCase {
  const char* name;
  bool withTable;
  // A plain function pointer is enough because the lambdas in the table capture nothing. Float
  // draws are cast so that all cases share one result type.
  std::uint32_t (*draw)(GameRandom&);
  const char* warning;
};

TEST_F(GameRandomTest, BadBoundsOrNoTableWarnOnceAndAnswerZeroWithoutDrawing) {
  const FailureCase cases[] = {
      {"uint min > max", true, [](GameRandom& r) { return r.getUInt32Random(5, 3); },
       "Failed to get uint random for min > max."},
      {"float min > max", true, [](GameRandom& r) { return static_cast<std::uint32_t>(r.getFloatRandom(2.0f, 1.0f)); },
       "Failed to get float random for min > max."},
      {"uint without table", false, [](GameRandom& r) { return r.getUInt32Random(1, 3); },
       "Failed to get uint random for randomarray is null."},
      {"raw without table", false, [](GameRandom& r) { return r.getUInt32Random(); },
       "Failed to get uint random for randomarray is null."},
      {"float without table", false,
       [](GameRandom& r) { return static_cast<std::uint32_t>(r.getFloatRandom(1.0f, 2.0f)); },
       "Failed to get float random for randomarray is null."},
  };
  for (const FailureCase& c : cases) {
    // An empty string leaves no table to draw from. Otherwise the two entries differ, so a later
    // draw of 9 proves the position is still 0; had the failed call consumed an entry, it would be
    // 32767.
    GameRandom::LoadRandomArray(c.withTable ? TableBytes({9, 32767}) : std::string());
    log.Clear();
    GameRandom random;
    EXPECT_EQ(c.draw(random), 0u) << c.name;
    EXPECT_EQ(log.Count(c.warning), 1) << c.name;
    // Together with the count above, this rules out a second warning with some other text.
    EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 1) << c.name;
    // Nothing was drawn: the position did not move.
    if (c.withTable) {
      EXPECT_EQ(random.getUInt32Random(), 9u) << c.name;
    }
  }
}

}  // namespace
