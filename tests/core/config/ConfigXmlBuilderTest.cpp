/*
 * Checks the builder by saving real files in the temp folder and parsing them back. Each key
 * becomes an element with one child per platform value, and the platform name of the build picks
 * the child to read. Key names and platform names are pinned as plain text too, because they end
 * up in the files and the config manager relies on the same prefix.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/config/ConfigManager.h"
#include "core/config/ConfigValues.h"
#include "core/config/ConfigXmlBuilder.h"
#include "platform/io/Files.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using vh::ConfigXmlBuilder;

// Names come in document order, so comparing the whole vector checks order and absence of extra
// children as well as presence.
std::vector<std::string> ChildNames(const engine::XmlElement& element) {
  std::vector<std::string> names;
  for (const engine::XmlElement& child : element.Children()) names.push_back(child.Name());
  return names;
}

TEST(ConfigValuesTest, EveryKeyConstantIsItsOwnName) {
  // The constants become element names in saved files, so changing a spelling would stop lookups
  // from matching files already written.
  const std::vector<std::pair<const char*, const char*>> keys = {
      {vh::ConfigValues::Server, "Server"},           {vh::ConfigValues::BackendResPath, "BackendResPath"},
      {vh::ConfigValues::SpringTipsUrl, "SpringTipsUrl"}, {vh::ConfigValues::SpringTipsVer, "SpringTipsVer"},
      {vh::ConfigValues::UpdateInterval, "UpdateInterval"}, {vh::ConfigValues::HasNewVersion, "HasNewVersion"},
      {vh::ConfigValues::UpdateUrl, "UpdateUrl"},     {vh::ConfigValues::ForceUpdate, "ForceUpdate"},
      {vh::ConfigValues::Update, "Update"},           {vh::ConfigValues::UseCompressMsg, "UseCompressMsg"},
      {vh::ConfigValues::YoutubeEvent, "YoutubeEvent"}, {vh::ConfigValues::AnnouncementUrl, "AnnouncementUrl"},
  };
  for (const auto& [value, name] : keys) EXPECT_STREQ(value, name);
}

TEST(ConfigXmlBuilderTest, ThisBuildReadsTheAndroidValueAndTheManagerUsesTheSamePrefix) {
  EXPECT_EQ(ConfigXmlBuilder::GetCurrentPlatformString(), "Android");
  EXPECT_EQ(vh::ConfigManager::GetPlatformPrefix(), ConfigXmlBuilder::GetCurrentPlatformString());
  EXPECT_STREQ(ConfigXmlBuilder::ValueType_Default, "Default");
  EXPECT_STREQ(ConfigXmlBuilder::ValueType_iOS, "iOS");
  EXPECT_STREQ(ConfigXmlBuilder::ValueType_Standalone, "Standalone");
}

TEST(ConfigXmlBuilderTest, SavedFileHoldsTheDeclarationAndOneChildPerPlatformInOrder) {
  const fs::path file = fs::temp_directory_path() / ("vh_config_builder_" + std::to_string(::getpid()) + ".xml");
  ConfigXmlBuilder builder(file.string());
  builder.SetValue(vh::ConfigValues::Server, "http://d", "http://i", "http://a", "http://s");
  builder.SetValue(vh::ConfigValues::UpdateInterval, "4");
  ASSERT_TRUE(builder.Save());

  // The file is removed right after it is read, so that a failed check further down does not leave
  // it behind.
  std::optional<std::string> text = engine::files::ReadAll(file);
  fs::remove(file);
  ASSERT_TRUE(text);
  // rfind with position 0 can match only at the very start, which makes this a starts-with test: 0
  // on a match, npos otherwise.
  EXPECT_EQ(text->rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << *text;
  engine::XmlDocument document = engine::XmlDocument::Parse(*text);
  ASSERT_TRUE(document.Ok()) << document.Error();
  engine::XmlElement server = document.Root().Child("Server");
  EXPECT_EQ(ChildNames(server), (std::vector<std::string>{"Default", "iOS", "Android", "Standalone"}));
  EXPECT_EQ(server.Child(ConfigXmlBuilder::GetCurrentPlatformString()).InnerText(), "http://a");
  EXPECT_EQ(ChildNames(document.Root().Child("UpdateInterval")), (std::vector<std::string>{"Default"}));
  EXPECT_EQ(document.Root().Child("UpdateInterval").Child("Default").InnerText(), "4");
}

TEST(ConfigXmlBuilderTest, AFileThatCannotBeWrittenIsReportedAsAFailure) {
  vhtest::LogCapture log;
  // A plain file where the folder should be: nothing can be written below it, whoever runs this.
  const fs::path blocker = fs::temp_directory_path() / ("vh_config_blocker_" + std::to_string(::getpid()));
  // A folder without write permission would not do, since root can write there anyway.
  ASSERT_TRUE(engine::files::WriteAtomic(blocker, "not a folder"));
  ConfigXmlBuilder builder((blocker / "config.xml").string());
  builder.SetValue(vh::ConfigValues::Update, "0");
  EXPECT_FALSE(builder.Save());
  fs::remove(blocker);
}

}  // namespace
