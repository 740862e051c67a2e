// The record's JSON form: member order and names, the fields left out, reading rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/data/JsonMapper.h"
#include "player/data/PlayerData.h"
#include "player/data/PlayerDataText.h"
#include "tests/support/LogCapture.h"

namespace {

using vh::PlayerData;

// The whole text a default record writes, compared character by character, so member order, names
// and number format all count. The float stamina is written as 0.0 while integer members have no
// decimal point. A member added to, moved in or dropped from the written form must be changed here
// too.
constexpr const char* kNewRecord =
    R"({"StaminaByInt":0,"appVersion":"","dataVersion":"","icon":"","nickname":"","diamond":0,"gold":0,)"
    R"("stamina":0.0,"adTicket":0,"hintFindout":0,"level":1,"exp":0,"sceneDataMap":{},"itemMap":{},"ghostData":{},)"
    R"("homeBlockMap":{},)"
    R"("achievementPoint":0,"achievementAward":0,"device":"","platform":"","timeZone":0,"lastSceneId":0,)"
    R"("lastNormalSceneId":-1,"lastMasterSceneId":-1,"lastPlayerMakerSceneId":0,"lastLoginTime":0,)"
    R"("lastLogoutTime":0,"watchADForGoldCount":0,"lastStaminaUpdate":0,"showReviewDialog":false,)"
    R"("infiniteAdTicket":false,"infiniteStamina":false,"doubleGold":false,"doubleExp":false,"hollowToken":false,)"
    R"("unlockAll":false,"lastAutoStaminaUpdate":0,"wxShareSessionTime":0,"wxShareTimelineTime":0,"signData":0,)"
    R"("lastSignDay":0,"getAutoCoinTime":0,"luckySpinTime":0})";

// Gives the saved members values that differ from their defaults, so one that is written but not
// read back falls to its default and changes the second text in the round trip. A member that is
// never written would not show that way; the golden text of a new record covers that side.
PlayerData EveryFieldSet() {
  PlayerData record;
  record.appVersion = "1.2.3";
  record.dataVersion = "device-B";
  // JSON inside a string member: its quotes must be escaped on writing and come back as plain
  // text, not as a nested object.
  record.icon = R"({"Head":10002,"Hat":11001,"Body":12001,"Prop":0,"BG":14001})";
  record.nickname = "Ada \"the\" Finder";
  // Above 2147483647, so a step that held the value as a signed 32-bit number would turn it
  // negative.
  record.diamond = 4000000000u;
  record.gold = 1234;
  record.stamina = 4.75f;
  record.adTicket = -3;
  record.hintFindout = 9;
  record.level = 12;
  record.exp = 77;
  vh::SceneData& scene = record.sceneDataMap["scene_a"];
  scene.sceneName = "scene_a";
  scene.keyState["cat"].beFound = true;
  scene.keyState["cat"].foundTime = 12;
  scene.unlockByGold = true;
  scene.masterPoint = 300;
  scene.moonLevel = 2;
  scene.lastFinishTime = 1798761600;
  scene.enter = 4;
  scene.success = 3;
  scene.minTime = 40;
  scene.averageTime = 41.5f;
  scene.totalTime = 120;
  // This scene goes in the map that is not written, so its name must be missing from the whole
  // text.
  record.sceneDataNoDiskMap["sub_a"].sceneName = "sub_a";
  record.itemMap = {{10001, 3}, {30001, 2}};
  record.ghostData = {{"7", 3}, {"12", 100}};
  record.homeBlockMap["porch"].markMap["lamp"].uintVal1 = 5;
  record.homeBlockMap["porch"].markMap["lamp"].uintVal2 = 4294967295u;
  record.achievementPoint = 41;
  record.achievementAward = 0x80000001u;
  record.device = "Pixel";
  record.platform = "Android";
  record.timeZone = -18000;
  record.lastSceneId = 1003;
  // The unsaved flag is set to true, away from its default, so that reading back false proves it
  // was left out.
  record.lastSceneOpen = true;
  record.lastNormalSceneId = 1002;
  record.lastMasterSceneId = 2001;
  record.lastPlayerMakerSceneId = 5;
  record.lastLoginTime = 1798761600;
  record.lastLogoutTime = 1798761601;
  record.watchADForGoldCount = 2;
  record.lastStaminaUpdate = 1798761602;
  record.showReviewDialog = true;
  record.infiniteAdTicket = true;
  record.infiniteStamina = true;
  record.doubleGold = true;
  record.doubleExp = true;
  record.hollowToken = true;
  record.unlockAll = true;
  record.lastAutoStaminaUpdate = 1798761603;
  record.wxShareSessionTime = 1798761604;
  record.wxShareTimelineTime = 1798761605;
  record.signData = 0x7f;
  record.lastSignDay = 2026121807;
  // This is 2 to the power of 33; cut down to 32 bits it would become 0.
  record.getAutoCoinTime = 8589934592LL;
  record.luckySpinTime = -1;
  return record;
}

TEST(PlayerDataJsonTest, ANewRecordWritesTheGoldenText) {
  EXPECT_EQ(engine::JsonMapper::ToJson(PlayerData()), kNewRecord);
}

TEST(PlayerDataJsonTest, EveryFieldSetSurvivesARoundTripButTheUnsavedFlag) {
  PlayerData record = EveryFieldSet();
  std::string text = engine::JsonMapper::ToJson(record);
  // StaminaByInt is worked out from stamina when the text is made: 4.75 is cut to 4. The search
  // from position 0 that must return 0 also pins it as the first member.
  EXPECT_EQ(text.rfind(R"({"StaminaByInt":4,)", 0), 0u);
  EXPECT_NE(text.find(R"("stamina":4.75,)"), std::string::npos);
  EXPECT_NE(text.find(R"("itemMap":{"10001":3,"30001":2})"), std::string::npos);
  EXPECT_NE(text.find(R"("homeBlockMap":{"porch":{"markMap":{"lamp":{"uintVal1":5,"uintVal2":4294967295}}}})"),
            std::string::npos);
  // The expected piece runs on to the next member's name, so the scene map must hold scene_a and
  // nothing after it.
  EXPECT_NE(text.find(R"("sceneDataMap":{"scene_a":{"sceneName":"scene_a","keyState":{"cat":{"beFound":true,)"
                      R"("foundTime":12,"hint":false}},"unlockByGold":true,"canSkipNextCD":false,"masterPoint":300,)"
                      R"("moonLevel":2,"lastFinishTime":1798761600,"enter":4,"success":3,"minTime":40,)"
                      R"("averageTime":41.5,"totalTime":120}},"itemMap")"),
            std::string::npos);
  EXPECT_EQ(text.find("sub_a"), std::string::npos);
  EXPECT_EQ(text.find("lastSceneOpen"), std::string::npos);
  EXPECT_EQ(text.find("sceneDataNoDiskMap"), std::string::npos);

  engine::JsonResult<PlayerData> back = vh::ReadPlayerData(text);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_FALSE(back.value->lastSceneOpen);
  EXPECT_EQ(back.value->itemMap.at(10001u), 3);
  EXPECT_TRUE(back.value->sceneDataMap.at("scene_a").keyState.at("cat").beFound);
  EXPECT_TRUE(back.value->sceneDataNoDiskMap.empty());
  EXPECT_EQ(back.value->homeBlockMap.at("porch").markMap.at("lamp").uintVal2, 4294967295u);
  // Writing the read record again compares every written member at once, including those without a
  // check of their own above.
  EXPECT_EQ(engine::JsonMapper::ToJson(*back.value), text);
}

TEST(PlayerDataJsonTest, ReadingCases) {
  struct Case {
    const char* name;
    const char* text;
    bool ok;
    // Left null in the cases that must fail, since they have no record to look at; the loop calls
    // it only when it is set.
    std::function<void(const PlayerData&)> check;
  };
  const Case cases[] = {
      {"unknown member skipped", R"({"gold":5,"shoeSize":44,"level":3})", true,
       [](const PlayerData& r) {
         EXPECT_EQ(r.gold, 5u);
         EXPECT_EQ(r.level, 3u);
       }},
      {"absent members keep the defaults", R"({"gold":5})", true,
       [](const PlayerData& r) {
         // Minus one is the default here, not 0, so a reader that zeroed absent members would be
         // caught.
         EXPECT_EQ(r.lastNormalSceneId, -1);
         EXPECT_EQ(r.lastMasterSceneId, -1);
         EXPECT_EQ(r.level, 1u);
       }},
      {"StaminaByInt is discarded", R"({"StaminaByInt":99,"stamina":2.5})", true,
       [](const PlayerData& r) { EXPECT_FLOAT_EQ(r.stamina, 2.5f); }},
      {"item ids are decimal names", R"({"itemMap":{"10001":3}})", true,
       [](const PlayerData& r) { EXPECT_EQ(r.itemMap.at(10001u), 3); }},
      {"null maps read empty", R"({"itemMap":null,"ghostData":null,"homeBlockMap":null})", true,
       [](const PlayerData& r) { EXPECT_TRUE(r.itemMap.empty()); }},
      {"old sign shape is renamed away", R"({"gold":8,"signData":[1,2],"lastSignData":{"d":1},"level":4})", true,
       [](const PlayerData& r) {
         // An array cannot be read as the number signData now is. The read is tried again with the
         // old member renamed, so it counts as unknown, both sign members keep 0, and gold and
         // level around them still arrive.
         EXPECT_EQ(r.signData, 0u);
         EXPECT_EQ(r.lastSignDay, 0);
         EXPECT_EQ(r.gold, 8u);
         EXPECT_EQ(r.level, 4u);
       }},
      {"wrong type elsewhere stays an error", R"({"gold":[1]})", false, nullptr},
      {"item id that is no number", R"({"itemMap":{"ten":3}})", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vhtest::LogCapture log;
    engine::JsonResult<PlayerData> read = vh::ReadPlayerData(c.text);
    // A fatal check, because the next line dereferences the value, which must be there before a
    // check function runs.
    ASSERT_EQ(read.Ok(), c.ok) << read.error;
    if (c.check) c.check(*read.value);
  }
}

// The text holds no signData at all, yet the signData line is logged once: a failure in another
// member sets off the same single retry. The error that comes back still names the member at
// fault.
TEST(PlayerDataJsonTest, AWrongTypeIsReportedWithItsMemberAfterTheRetry) {
  vhtest::LogCapture log;
  engine::JsonResult<PlayerData> read = vh::ReadPlayerData(R"({"gold":[1]})");
  EXPECT_EQ(read.error, "gold: expected an integer, found array");
  EXPECT_EQ(log.Count("playerData signData error."), 1);
}

TEST(PlayerDataJsonTest, ANaNStaminaIsWrittenAsZeroWithItsErrorLineAndTheSaveStillReads) {
  vhtest::LogCapture log;
  PlayerData record;
  record.stamina = std::numeric_limits<float>::quiet_NaN();
  std::string text = engine::JsonMapper::ToJson(record);
  EXPECT_NE(text.find(R"("StaminaByInt":0,)"), std::string::npos);
  // The replacement is a bare 0, while a true float zero is written 0.0 as in the golden text.
  // Both read back as 0.
  EXPECT_NE(text.find(R"("stamina":0,)"), std::string::npos);
  EXPECT_TRUE(log.Contains("of member 'stamina' is not finite; written as 0"));
  engine::JsonResult<PlayerData> back = vh::ReadPlayerData(text);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.value->stamina, 0.0f);
}

// The fraction is cut toward zero, so -4.75 gives -4 and not -5. Floats just below 2 to the power
// of 31 lie 128 apart, which makes 2147483520 the greatest one that fits in 32 signed bits;
// 2147483647 itself would round up to 2147483648 and no longer fit. The lower limit is the same
// number negated, infinity takes the upper limit, and NaN gives 0.
TEST(PlayerDataJsonTest, StaminaByIntTruncatesAndClampsToThe32BitRange) {
  struct Case {
    float stamina;
    std::int32_t expected;
  };
  const Case cases[] = {{4.75f, 4},
                        {-4.75f, -4},
                        {3.0e10f, 2147483520},
                        {-3.0e10f, -2147483520},
                        {std::numeric_limits<float>::infinity(), 2147483520},
                        {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) {
    PlayerData record;
    record.stamina = c.stamina;
    EXPECT_EQ(record.StaminaByInt(), c.expected) << c.stamina;
  }
}

}  // namespace
