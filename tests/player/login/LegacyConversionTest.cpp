// The legacy record of the settings store, read from the XML the standard serialiser wrote and
// converted into the current record and achievement object.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/switch/ServiceProvider.h"
#include "player/data/PlayerData.h"
#include "player/legacy/ILegacyAchievementNames.h"
#include "player/legacy/LegacyPlayerData.h"
#include "player/legacy/OldPlayerDataXml.h"
#include "player/myself/Myself.h"
#include "tests/player/login/LegacyFixture.h"
#include "tests/support/login/LoginWorld.h"

namespace {

// Checks the conversion in two stages: first the XML reader alone, then the full conversion of a
// record placed in the settings store. The full tests write the legacy keys, start the game, give
// the player an account with Initial, and call LoadLegacyPlayerData directly, without a login. The
// reader keeps all it finds, and the conversion decides what is dropped. This class stands in for
// the achievement template, so that one test can decide which counter names are known.
class TemplateNames final : public vh::ILegacyAchievementNames {
 public:
  // The transparent comparator lets find take a string_view without building a string.
  std::set<std::string, std::less<>> names;
  bool HasAchivementInTemplate(std::string_view name) override { return names.find(name) != names.end(); }
};

TEST(LegacyConversionTest, TheXmlReadsEveryListedField) {
  std::string error;
  auto old = vh::ReadOldPlayerData(logintest::kLegacyXml, error);
  ASSERT_TRUE(old) << error;
  EXPECT_EQ(old->Gold, 500u);
  EXPECT_FLOAT_EQ(old->Stamina, 12.5f);
  EXPECT_EQ(old->AdTicket, 4);
  EXPECT_EQ(old->LastSceneId, 1001);
  EXPECT_EQ(old->LastAutoStaminaUpdate, 1700000060);
  EXPECT_TRUE(old->NeedCheck18Pay);
  EXPECT_EQ(old->ShopData.ShopItemCountMap.at(3), 2);
  EXPECT_EQ(old->ShopData.WxShareTimelineTime, 1690000500);
  // The reader still returns gone_scene; only the conversion drops it, which leaves two.
  ASSERT_EQ(old->SceneDataMap.size(), 3u);
  const auto& scene = old->SceneDataMap.at("scene_a");
  EXPECT_EQ(scene.SceneResName, "res_a");
  EXPECT_EQ(scene.DoubleGoldIndex, -1);
  EXPECT_FLOAT_EQ(scene.MinTime, 31.5f);
  EXPECT_EQ(scene.KeyState.at("fox").FoundTime, 12u);
  // The flag is read here although the conversion later leaves it out for this scene.
  EXPECT_TRUE(scene.KeyState.at("fox").BeFound);
  EXPECT_EQ(old->SceneDataMap.at("maker_a").DoubleGoldIndex, -1) << "absent elements keep the new record's values";
}

TEST(LegacyConversionTest, ABadValueOrMarkupIsAnErrorWithItsReason) {
  const struct {
    const char* xml;
    // A part of the error text that must occur, so the message names the cause: the field, the
    // missing key, the root element or the position of broken markup.
    const char* reason;
  } cases[] = {
      {"<PlayerData Gold=\"-3\"/>", "Gold"},
      {"<PlayerData><AchievementPoint>x</AchievementPoint></PlayerData>", "AchievementPoint"},
      {"<PlayerData><SceneDataCollection><Item><Key/></Item></SceneDataCollection></PlayerData>", "no key"},
      {"<OldRecord/>", "root element"},
      {"<PlayerData", "offset"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(vh::ReadOldPlayerData(c.xml, error)) << c.xml;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(LegacyConversionTest, TheRecordConvertsWithProgressButWithoutOldFoundFlags) {
  vhtest::LoginWorld world;
  logintest::WriteLegacy(world, logintest::kLegacyXml, logintest::kLegacyAchievements);
  vh::Myself& myself = world.Start();
  // The conversion needs a player with an account, so this comes before the load.
  myself.Initial("alice", vhtest::LoginWorld::PasswordOf("alice"));
  ASSERT_TRUE(vh::LoadLegacyPlayerData(myself, world.store()));
  const vh::PlayerData& record = *myself.PlayerData();
  EXPECT_EQ(record.gold, 500u);
  EXPECT_FLOAT_EQ(record.stamina, 12.5f);
  EXPECT_EQ(record.adTicket, 4);
  EXPECT_EQ(record.hintFindout, 2);
  EXPECT_EQ(record.achievementPoint, 17);
  EXPECT_EQ(record.lastSceneId, 1001);
  EXPECT_EQ(record.lastLogoutTime, 1700000100);
  EXPECT_EQ(record.watchADForGoldCount, 3);
  EXPECT_EQ(record.lastStaminaUpdate, 1700000050);
  EXPECT_EQ(record.lastAutoStaminaUpdate, 1700000060);
  EXPECT_TRUE(record.showReviewDialog);
  EXPECT_TRUE(record.doubleGold);
  EXPECT_FALSE(record.unlockAll);
  EXPECT_EQ(record.wxShareSessionTime, 1690000000);
  EXPECT_EQ(record.wxShareTimelineTime, 1690000500);
  ASSERT_EQ(record.sceneDataMap.size(), 2u) << "the scene the tables lack is dropped";
  const vh::SceneData& scene = record.sceneDataMap.at("scene_a");
  EXPECT_EQ(scene.success, 3u);
  EXPECT_EQ(scene.moonLevel, 2);
  EXPECT_EQ(scene.masterPoint, 40);
  EXPECT_EQ(scene.enter, 5u);
  EXPECT_TRUE(scene.unlockByGold);
  EXPECT_EQ(scene.lastFinishTime, 1699999000);
  // The fox was found in the XML, but scene_a is not player-made, so its flags are not carried
  // over.
  EXPECT_TRUE(scene.keyState.empty());
  const vh::SceneData& made = record.sceneDataMap.at("maker_a");
  ASSERT_EQ(made.keyState.count("owl"), 1u) << "player-made scenes keep their found flags";
  EXPECT_TRUE(made.keyState.at("owl").beFound);
  EXPECT_EQ(made.keyState.at("owl").foundTime, 7u);
  EXPECT_TRUE(made.keyState.at("owl").hint);
  EXPECT_TRUE(world.log.Contains("add scene:scene_a  success:3"));
  EXPECT_TRUE(world.log.Contains("Load legacy playerData success."));
  // Compared as text, so order counts: the keys keep their order from the source. The number 7
  // becomes "7", "12" stays a string, the play record keeps its object form and the array under
  // Junk is dropped.
  EXPECT_EQ(myself.AchievementData()->ToJson(), R"({"AchievementPlayRecord":{"3":1},"FindFox":"7","Days":"12"})");
}

TEST(LegacyConversionTest, OnlyTemplateCountersAndThePlayRecordAreCarriedOver) {
  TemplateNames names;
  names.names = {"FindFox"};
  // The provider hands out the address of a local object, so the registration must not outlast
  // this test; the last line takes it back.
  vh::ServiceProvider<vh::ILegacyAchievementNames>::Install([&] { return static_cast<vh::ILegacyAchievementNames*>(&names); });
  vhtest::LoginWorld world;
  logintest::WriteLegacy(world, logintest::kLegacyXml, R"({"FindFox":7.9,"Days":"12","AchievementPlayRecord":{"1":1}})");
  vh::Myself& myself = world.Start();
  myself.Initial("alice", vhtest::LoginWorld::PasswordOf("alice"));
  ASSERT_TRUE(vh::LoadLegacyPlayerData(myself, world.store()));
  // 7.9 is cut to "7" and not rounded to 8. Days is dropped because the template lacks it, while
  // the play record passes without being listed.
  EXPECT_EQ(myself.AchievementData()->ToJson(), R"({"FindFox":"7","AchievementPlayRecord":{"1":1}})");
  vh::ServiceProvider<vh::ILegacyAchievementNames>::Install(nullptr);
}

TEST(LegacyConversionTest, UnreadableAchievementsAreLoggedAndTheRecordStillConverts) {
  vhtest::LoginWorld world;
  logintest::WriteLegacy(world, logintest::kLegacyXml, "{not json");
  vh::Myself& myself = world.Start();
  myself.Initial("alice", vhtest::LoginWorld::PasswordOf("alice"));
  // Broken achievement text does not fail the load: the result is an empty achievement object
  // beside the full record with its 500 gold.
  ASSERT_TRUE(vh::LoadLegacyPlayerData(myself, world.store()));
  EXPECT_TRUE(world.log.Contains("invalid AchievementData format. "));
  EXPECT_EQ(myself.AchievementData()->ToJson(), "{}");
  EXPECT_EQ(myself.PlayerData()->gold, 500u);
}

}  // namespace
