/*
 * Tests the three ways a config can come in: XML text handed over directly, a fetch over a
 * scripted transport, and an encrypted cache file. A fetch uses up the queued replies in order
 * while the world steps, and its wait ends once a reply loads or the tries run out. The tests then
 * check the success flag, the source type, the logged errors and lookups by key, which must fall
 * back to defaults after a failed load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/config/ConfigManager.h"
#include "platform/loop/Time.h"
#include "tests/support/net/NetTestWorld.h"

namespace {

using vh::ConfigManager;
using vhtest::ScriptedReply;

// Only the server key carries the platform prefix, so a platform lookup and a plain one of the
// same name give different answers. "1x" is there as a number that does not parse.
constexpr const char* kConfigXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><Config><AndroidServer>http://gs</AndroidServer>"
    "<UpdateInterval></UpdateInterval><Count>12</Count><Bad>1x</Bad><UseCompressMsg>1</UseCompressMsg></Config>";

class ConfigManagerTest : public ::testing::Test {
 protected:
  // Cache files are encrypted under this password, so a second manager that is to read one back
  // must be given the same text.
  ConfigManagerTest() {
    config = world.root->AddComponent<ConfigManager>();
    config->SetStorePassword("store-password-of-the-test");
  }
  std::string CachePath() const { return (world.folder() / "1.0.xml").string(); }
  // Runs the fetch to its end; the real seconds it took.
  double Fetch() {
    auto wait = config->LoadXmlFromUrl("http://web/config/1.0.xml");
    double start = engine::Time::realtimeSinceStartup();
    EXPECT_TRUE(world.StepUntil([&] { return !wait->KeepWaiting(); }, 1000));
    return engine::Time::realtimeSinceStartup() - start;
  }

  vhtest::NetTestWorld world;
  ConfigManager* config = nullptr;
};

TEST_F(ConfigManagerTest, ValuesByKeyWithPlatformKeysAndDefaults) {
  ASSERT_TRUE(config->LoadXml(kConfigXml));
  struct Case {
    std::string got;
    std::string expected;
  } cases[] = {
      {config->GetPlatformString("Server", "def"), "http://gs"},
      {config->GetString("Server", "def"), "def"},
      {config->GetString("UpdateInterval", "4"), ""},
      {config->GetPlatformString("UseCompressMsg", "none"), "none"},
      {std::to_string(config->GetInt("Count", 5)), "12"},
      {std::to_string(config->GetInt("Missing", 5)), "0"},
      {std::to_string(config->GetInt("Bad", 5)), "5"},
      {std::to_string(config->GetPlatformInt("Server", 9)), "9"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
  EXPECT_TRUE(config->LoadSuccess());
  EXPECT_EQ(config->LoadSourceType(), ConfigManager::SourceType::Local);
}

TEST_F(ConfigManagerTest, AFetchRetriesTwiceOneSecondApartThenLoadsFromTheNetwork) {
  // Replies are served in this order, one per try: an HTTP error, a timeout, then a good body.
  world.transport->ScriptAny({.code = 404});
  world.transport->ScriptAny({.networkError = engine::kWebErrorTimeout});
  world.transport->ScriptAny({.body = kConfigXml});
  double seconds = Fetch();
  ASSERT_EQ(world.transport->sent().size(), 3u);
  EXPECT_EQ(world.transport->sent()[0]->timeout(), 3);
  // Three tries have two pauses of one second between them, hence 2.0; the tolerance covers the
  // frames spent on the replies.
  EXPECT_NEAR(seconds, 2.0, 0.2);
  EXPECT_TRUE(config->LoadSuccess());
  EXPECT_EQ(config->LoadSourceType(), ConfigManager::SourceType::Net);
  EXPECT_EQ(world.log.Count("loadXml error:WebRequest get error:"), 2);
  EXPECT_EQ(config->GetPlatformString("Server", ""), "http://gs");
}

TEST_F(ConfigManagerTest, AReplyThatIsNotXmlIsAFailedTryAndThreeFailuresEndTheFetch) {
  // Each body is delivered but does not parse. Parsing is part of the try, so each one costs one
  // of the three.
  for (const char* body : {"<html><body>oops", "", "not xml at all"}) world.transport->ScriptAny({.body = body});
  Fetch();
  EXPECT_EQ(world.transport->sent().size(), 3u);
  EXPECT_FALSE(config->LoadSuccess());
  EXPECT_EQ(world.log.Count("loadXml error:not well-formed XML"), 3);
  EXPECT_EQ(config->GetString("Server", "def"), "def");
}

TEST_F(ConfigManagerTest, OfflineTheThreeTriesEndWithinTwoSecondsAndTheCacheServes) {
  ASSERT_TRUE(config->LoadXml(kConfigXml));
  ASSERT_TRUE(config->SaveXmlFile(CachePath()));

  // A second manager holds no values from the first, so whatever it answers after loading must
  // come from the cache file.
  auto* fresh = world.root->AddComponent<ConfigManager>();
  fresh->SetStorePassword("store-password-of-the-test");
  // Fetch() works on the config member, so it has to point at the new manager.
  config = fresh;
  world.SetOffline();
  // Being offline does not shorten the schedule: still three tries and two pauses, about 2 s, with
  // 0.2 s to spare.
  EXPECT_LE(Fetch(), 2.2);
  EXPECT_FALSE(config->LoadSuccess());
  EXPECT_EQ(world.log.Count("loadXml error:NoInternet"), 3);
  ASSERT_TRUE(config->LoadXmlFile(CachePath()));
  EXPECT_TRUE(config->LoadSuccess());
  EXPECT_EQ(config->LoadSourceType(), ConfigManager::SourceType::Local);
  EXPECT_EQ(config->GetPlatformString("Server", ""), "http://gs");
}

TEST_F(ConfigManagerTest, ACacheThatDoesNotOpenIsAFailureNotASuccess) {
  ASSERT_TRUE(config->LoadXml(kConfigXml));
  ASSERT_TRUE(config->SaveXmlFile(CachePath()));
  std::string damaged = (world.folder() / "damaged.xml").string();
  std::filesystem::copy_file(CachePath(), damaged);
  {
    // The cipher text is random (a fresh IV and salt each save): flip the byte rather than set a
    // value it may already hold.
    std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(40);
    char byte = 0;
    ASSERT_TRUE(file.get(byte));
    // A file stream needs a seek between reading and writing, and get() has also moved the
    // position on to 41. Leaving the block closes the stream, so the change is on disk before the
    // cases load it.
    file.seekp(40);
    ASSERT_TRUE(file.put(static_cast<char>(byte ^ 0xff)));
  }
  // The intact file goes with the unusable passwords and the right password with the unusable
  // files, so each refusal has a single cause.
  struct Case {
    std::string path;
    std::string password;
  } cases[] = {{(world.folder() / "missing.xml").string(), "store-password-of-the-test"},
               {CachePath(), "another password"},
               {damaged, "store-password-of-the-test"},
               {CachePath(), ""}};
  for (const auto& c : cases) {
    // A new manager per case rules out values left over from an earlier load, so "def" shows that
    // a refused file stored nothing.
    auto* fresh = world.root->AddComponent<ConfigManager>();
    fresh->SetStorePassword(c.password);
    EXPECT_FALSE(fresh->LoadXmlFile(c.path)) << c.path;
    EXPECT_FALSE(fresh->LoadSuccess());
    EXPECT_EQ(fresh->GetPlatformString("Server", "def"), "def");
  }
}

}  // namespace
