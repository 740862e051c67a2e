/*
 * Loads a settings sheet through the real table manager from texts in memory, then checks what the
 * getters hold and what was logged. A sheet is built as JSON, wrapped in a table and read once by
 * the setting component's Initial, after which the getters only report. A bad key costs just its
 * own value, which stays zero or empty while the others load. The text parsers are also tested
 * directly, since they decide what counts as bad.
 */
#include "core/config/GameSetting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/config/SettingText.h"
#include "core/config/TableManager.h"
#include "platform/object/GameObject.h"
#include "tests/core/config/FakeTableSource.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

using ::testing::ElementsAre;
using vh::GameSetting;
namespace settingtext = vh::settingtext;

// Every key of the sheet with a value of its type.
nlohmann::ordered_json FullSheet() {
  nlohmann::ordered_json sheet = nlohmann::ordered_json::object();
  // Numbers are written as JSON strings because the loader refuses real JSON numbers. A key that
  // GameSetting reads but this sheet lacks would be logged as missing and break the test that
  // expects no errors.
  for (const char* key :
       {"StaminaMax", "AwardGoldPerStar", "SellGoldPerStar", "SellGoldPerMoon", "GoldPerStamina", "GoldFiveStamina",
        "GoldTenStamina", "DiamondFiveHint", "DiamondTenHint", "DiamondThirtyHint", "MiniSceneGoldBase", "SellHint",
        "MiniSceneCooldown", "WatchADForGold", "WatchADForGoldCount", "DefaultAdTicketCount", "WxShareSessionGold",
        "WxShareTimelineGold", "WxShareSessionStamina", "WxShareTimelineStamina", "WxShareCooldown", "SecondModeMoon",
        "SecondModeAchievement", "UnlockByPreMasterLevel", "LuckySpinVipTime", "SurvivalExtendTimes",
        "SurvivalAwardGoldPerRound", "SurvivalAwardGoldBase", "SurvivalAwardStaminaPerRound",
        "SurvivalAwardStaminaBase", "SurvivalAddTimePerRound", "AdventureAwardGoldPerRound", "AdventureAwardGoldBase",
        "AdventureAwardStaminaPerRound", "AdventureAwardStaminaBase", "AdventureAddTimePerRound",
        "AdventureAddTimePerRoundWhitOutProp", "AdventurePropExtraTime", "AdventurePropFreezeDuration",
        "AdventurePropBiggerDuration", "ActivtyAwardExpLimit", "PassThroughSceneCount", "PassThroughRadarCount",
        "PassThroughAwardTimeLimit", "EndlessPropHintCount", "EndlessPropHalfCount", "EndlessPropExtraTimeCount",
        "EndlessWrongClickTime", "EndlessCorrectClickTime", "EndlessComboClickTime", "EndlessComboClickAddTime",
        "HomeSceneUnlockGoldPerSecond", "HomeMarkTimerCount", "WatchADForSteamina", "WatchADForSteaminaLimit",
        "GamePlayCoinNum"})
    sheet[key] = "7";
  // A fraction would be refused by the integer parser, so an error-free load shows these keys are
  // read as floats. 0.25 is exact in binary.
  for (const char* key : {"StaminaRecover", "AdTicketGivenChance", "AdventurePropRadarOffset",
                          "AdventurePropBiggerScale", "PassThroughAwardGoldRate", "HappyCoinTime",
                          "HappyCoinWaitEndTime", "ShowActorTextTime", "ShowIconTextTime",
                          "HomeSceneUnlockDiamondPerSecond"})
    sheet[key] = "0.25";
  // This is 2^33, too large for 32 bits: cut down to an int it would become 0.
  sheet["HomeGhostProductTime"] = "8589934592";
  // The outer spaces must survive, since plain strings are taken as they stand.
  sheet["TouchDLSceneName"] = " scene_12 ";
  sheet["AchievementWhenInfiniteAdTicket"] = "3,5";
  for (const char* key : {"GhostWhenAdEnough", "GhostOnOpeningWindow", "ShareAward", "AutoCoin", "GhostSurvivalGoal",
                          "GhostTowerGoal", "NewPlayerGift", "GhostYellowMoon", "GhostRedMoon", "GhostGoldFree",
                          "SuperGiftItemId", "NormalSceneCompletedGhost", "SecondSceneCompletedGhost",
                          "ThirdSceneCompletedGhost", "PlayerLevelUnLockGhost", "UnLockBlockGhost"})
    sheet[key] = "g1,g2";
  return sheet;
}

class GameSettingTest : public ::testing::Test {
 protected:
  GameSetting* Load(const nlohmann::ordered_json& sheet) {
    // The nested braces make an object, {"Setting": {...}}, because the inner pair starts with a
    // string. dump() below turns it into text, so the real parser is exercised too.
    nlohmann::ordered_json table = {{"Setting", sheet}};
    auto* object = engine::GameObject::Create("Managers");
    // The table manager must be in place before the setting's Initial, which reads the sheet from
    // it. Its own Initial is not needed here, because a table is read from the source on first
    // request.
    object->AddComponent<vh::TableManager>(
        std::make_unique<vhtest::FakeTableSource>(std::map<std::string, std::string>{{"Table", table.dump()}}, counts));
    auto* setting = object->AddComponent<GameSetting>();
    setting->Initial();
    return setting;
  }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::FakeTableSource::Counts counts;
};

TEST_F(GameSettingTest, EveryKeyOfAFullSheetLoadsWithoutAnError) {
  GameSetting* setting = Load(FullSheet());
  // This one count covers the keys that have no check of their own below.
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0);
  EXPECT_EQ(setting->StaminaMax(), 7);
  EXPECT_EQ(setting->GamePlayCoinNum(), 7);
  EXPECT_EQ(setting->AdventureAddTimePerRoundWhitOutProp(), 7);
  EXPECT_FLOAT_EQ(setting->StaminaRecover(), 0.25f);
  EXPECT_FLOAT_EQ(setting->HomeSceneUnlockDiamondPerSecond(), 0.25f);
  EXPECT_EQ(setting->HomeGhostProductTime(), 8589934592LL);
  EXPECT_EQ(setting->TouchDLSceneName(), " scene_12 ");
  EXPECT_THAT(setting->AchievementWhenInfiniteAdTicket(), ElementsAre(3, 5));
  EXPECT_THAT(setting->UnLockBlockGhost(), ElementsAre("g1", "g2"));
}

TEST_F(GameSettingTest, BadKeysAreLoggedByNameAndTheRestStillLoad) {
  nlohmann::ordered_json sheet = FullSheet();
  sheet.erase("SellHint");
  sheet["StaminaMax"] = 40;                    // not a JSON string
  sheet["GoldPerStamina"] = "ten";             // not a number
  // One bad entry spoils the whole list: the result is empty, not a list holding just 3.
  sheet["AchievementWhenInfiniteAdTicket"] = "3,x";
  GameSetting* setting = Load(sheet);

  // Exactly one error for each of the four spoiled keys, and none for the untouched ones.
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 4);
  EXPECT_TRUE(log.Contains("GameSetting key SellHint is missing"));
  EXPECT_TRUE(log.Contains("GameSetting key StaminaMax is not a JSON string"));
  EXPECT_TRUE(log.Contains("GameSetting key GoldPerStamina does not parse"));
  EXPECT_TRUE(log.Contains("GameSetting key AchievementWhenInfiniteAdTicket does not parse"));
  EXPECT_EQ(setting->StaminaMax(), 0);
  EXPECT_EQ(setting->GoldPerStamina(), 0);
  EXPECT_TRUE(setting->AchievementWhenInfiniteAdTicket().empty());
  // Good values are 7, so this tells a loaded key from the 0 of a failed one and shows that
  // loading goes on past a bad key.
  EXPECT_EQ(setting->GoldTenStamina(), 7);
  EXPECT_THAT(setting->GhostWhenAdEnough(), ElementsAre("g1", "g2"));
}

TEST_F(GameSettingTest, MissingSheetIsLoggedAndLeavesZeroValues) {
  auto* object = engine::GameObject::Create("Managers");
  // The table exists and parses but holds only another sheet, so the lookup fails at the sheet and
  // not at the table.
  object->AddComponent<vh::TableManager>(std::make_unique<vhtest::FakeTableSource>(
      std::map<std::string, std::string>{{"Table", R"({"Pay":{}})"}}, counts));
  auto* setting = object->AddComponent<GameSetting>();
  setting->Initial();
  EXPECT_TRUE(log.Contains("GameSetting found no sheet Setting in table Table"));
  EXPECT_EQ(setting->StaminaMax(), 0);
  EXPECT_TRUE(setting->GhostRedMoon().empty());
}

struct ListCase {
  const char* text;
  std::vector<std::string> entries;
};

TEST(SettingTextTest, ListsSplitAtEveryCommaWithNothingTrimmed) {
  // The number of entries is the number of commas plus one, so "," gives two empty entries and an
  // empty text gives one, not none.
  const ListCase cases[] = {
      {"", {""}},
      {"1,2,3", {"1", "2", "3"}},
      {"a, b", {"a", " b"}},
      {"a,,b", {"a", "", "b"}},
      {",", {"", ""}},
      {"one", {"one"}},
  };
  for (const ListCase& c : cases) EXPECT_EQ(settingtext::SplitList(c.text), c.entries) << "text: \"" << c.text << "\"";
}

TEST(SettingTextTest, IntListsParseEveryEntry) {
  EXPECT_THAT(settingtext::ParseIntList("3,5").value(), ElementsAre(3, 5));
  // Splitting keeps the spaces, giving " 3" and " -5 "; the integer parser is what accepts them.
  EXPECT_THAT(settingtext::ParseIntList(" 3, -5 ").value(), ElementsAre(3, -5));
  // An empty text splits into one empty entry, which is not a number, so the list fails instead of
  // coming out empty. The gap in "3,,5" fails the same way.
  EXPECT_FALSE(settingtext::ParseIntList("").has_value());
  EXPECT_FALSE(settingtext::ParseIntList("3,,5").has_value());
}

struct NumberCase {
  const char* text;
  // Empty when the text must be refused.
  std::optional<std::int32_t> value;
};

TEST(SettingTextTest, IntsAreDecimalWithSignAndSurroundingSpace) {
  // Apart from outer spaces the whole text must be one number with at most one sign, so "12a" and
  // "1 2" are refused, not read as 12 and 1. 2147483647 is the largest 32-bit value, and one more
  // is refused where wrapping would give a negative number.
  const NumberCase cases[] = {
      {"42", 42},          {" -12 ", -12},    {"+7", 7},           {"2147483647", 2147483647},
      {"2147483648", {}},  {"1.5", {}},       {"", {}},            {"-", {}},
      {"0x10", {}},        {"12a", {}},       {"1 2", {}},         {"+-3", {}},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(settingtext::ParseInt32(c.text), c.value) << "text: \"" << c.text << "\"";
}

TEST(SettingTextTest, LongsReachBeyondThirtyTwoBitsAndFloatsAreDecimal) {
  EXPECT_EQ(settingtext::ParseInt64("-9223372036854775808"), INT64_MIN);
  // One above the largest 64-bit value, refused rather than clamped.
  EXPECT_FALSE(settingtext::ParseInt64("9223372036854775808").has_value());
  EXPECT_FLOAT_EQ(settingtext::ParseFloat(" 1.5 ").value(), 1.5f);
  // The digit before the point may be left out.
  EXPECT_FLOAT_EQ(settingtext::ParseFloat("-.5").value(), -0.5f);
  EXPECT_FLOAT_EQ(settingtext::ParseFloat("3").value(), 3.0f);
  EXPECT_FALSE(settingtext::ParseFloat("nan").has_value());
  // Beyond the range of a float: refused, not turned into infinity.
  EXPECT_FALSE(settingtext::ParseFloat("1e999").has_value());
  EXPECT_FALSE(settingtext::ParseFloat("1,5").has_value());
}

}  // namespace
