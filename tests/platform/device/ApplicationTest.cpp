/*
 * Checks the state that Application keeps in the current device, and the conversions between
 * languages, locales and their names. The fixture tests change that state through static setters
 * and read it back, with Device::Current().Reset() as the way back to the defaults. Addresses pass
 * a filter before they reach a replaceable opener, and refusals show up in the log. The language
 * and locale tests need no device, so they use no fixture.
 */
#include "platform/device/Application.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/device/PlayerPrefs.h"
#include "tests/platform/device/DeviceTestSupport.h"

namespace engine {
namespace {

// Adds nothing to the fixture and only names the group; a test still starts from a reset device
// with its own data folder.
class ApplicationTest : public testing::DeviceFixture {};

TEST_F(ApplicationTest, ResetRestoresEveryDefault) {
  // Read before anything is changed, because the values expected after the reset are whatever the
  // device started with, not constants.
  const Locale hostLocale = Application::systemLocale();
  const SystemLanguage hostLanguage = Application::systemLanguage();
  Application::SetStreamingAssetsPath("/shipped");
  Application::SetPlatform(RuntimePlatform::Android);
  Application::SetVersion("2.3.4");
  Application::SetTargetFrameRate(60);
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  Application::SetSystemLanguage(SystemLanguage::Japanese);
  Application::SetSystemLocale(Locale::FromText("ja_JP"));
  Application::Quit();

  // The reset also forgets the data folder that SetUp gave, which is why the path must now differ
  // from mFolder.
  Device::Current().Reset();
  EXPECT_NE(Application::persistentDataPath(), mFolder.string());
  EXPECT_NE(Application::streamingAssetsPath(), "/shipped");
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(Application::version(), "1.0");
  EXPECT_EQ(Application::targetFrameRate(), -1);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Application::systemLocale(), hostLocale);
  EXPECT_EQ(Application::systemLanguage(), hostLanguage);
  EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, OnlyTheEditorsCountAsEditor) {
  // The name serves twice: as the text expected from RuntimePlatformName and as the label of a
  // failure.
  struct Case {
    RuntimePlatform platform;
    bool editor;
    const char* name;
  };
  const Case cases[] = {
      {RuntimePlatform::LinuxPlayer, false, "LinuxPlayer"},   {RuntimePlatform::Android, false, "Android"},
      {RuntimePlatform::IPhonePlayer, false, "IPhonePlayer"}, {RuntimePlatform::WindowsEditor, true, "WindowsEditor"},
      {RuntimePlatform::OSXEditor, true, "OSXEditor"},        {RuntimePlatform::LinuxEditor, true, "LinuxEditor"},
  };
  for (const Case& c : cases) {
    Application::SetPlatform(c.platform);
    EXPECT_EQ(Application::isEditor(), c.editor) << c.name;
    EXPECT_EQ(RuntimePlatformName(c.platform), c.name);
  }
}

TEST_F(ApplicationTest, OpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  // A recording opener stands in for a browser, so the test sees which addresses get through the
  // filter.
  Application::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.org/page?a=1&b=2", true},
      {"http://example.org", true},
      {"HTTPS://example.org/", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"-https://example.org", false},
      {"https://", false},
      {"https:///path", false},
      {"https:example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--new-window", false},
      {" https://example.org", false},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that the size is 1 or 0 for this address alone.
    opened.clear();
    Application::OpenURL(c.url);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    EXPECT_EQ(Application::IsOpenableUrl(c.url), c.opens) << c.url;
  }
  // Looked up once after the loop, so it shows that a refusal was logged, not that each one was.
  EXPECT_TRUE(Logged(LogType::Warning, "OpenURL refused"));
}

TEST_F(ApplicationTest, DefaultOpenerOnlyLogs) {
  Application::OpenURL("https://example.org/default");
  EXPECT_TRUE(Logged(LogType::Log, "https://example.org/default"));

  // This opener fails the test if it is ever called, so the next line must really replace it.
  // FAIL() returns from the function around it, which has to return void, as this lambda does.
  Application::SetUrlOpener([](const std::string&) { FAIL(); });
  Application::SetUrlOpener(nullptr);
  Application::OpenURL("https://example.org/restored");
  EXPECT_TRUE(Logged(LogType::Log, "https://example.org/restored"));
}

TEST_F(ApplicationTest, QuitIsARequestTheLoopReads) {
  EXPECT_FALSE(Application::quitRequested());
  // Quit sets a flag and returns; execution goes on, and the flag stays up until the reset.
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  Device::Current().Reset();
  EXPECT_FALSE(Application::quitRequested());
}

TEST(SystemLanguageTest, NamesRoundTrip) {
  // Unknown is the upper bound, so a language placed after it in the enum would not be visited
  // here.
  for (int value = 0; value <= static_cast<int>(SystemLanguage::Unknown); ++value) {
    auto language = static_cast<SystemLanguage>(value);
    EXPECT_EQ(SystemLanguageFromName(SystemLanguageName(language)), language) << value;
  }
  EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
  EXPECT_EQ(SystemLanguageName(SystemLanguage::Unknown), "Unknown");
  // The look-up minds letter case and answers an unknown spelling with nothing, not with
  // SystemLanguage::Unknown.
  EXPECT_EQ(SystemLanguageFromName("english"), std::nullopt);
}

TEST(SystemLanguageTest, FromLocale) {
  struct Case {
    const char* language;
    const char* region;
    SystemLanguage expected;
  };
  // For "zh" the region decides: HK, TW and MO give traditional characters, while CN or no region
  // gives simplified ones. An unlisted or empty language gives Unknown.
  const Case cases[] = {
      {"zh", "HK", SystemLanguage::ChineseTraditional}, {"zh", "TW", SystemLanguage::ChineseTraditional},
      {"zh", "MO", SystemLanguage::ChineseTraditional}, {"zh", "CN", SystemLanguage::ChineseSimplified},
      {"zh", "", SystemLanguage::ChineseSimplified},    {"en", "US", SystemLanguage::English},
      {"ko", "KR", SystemLanguage::Korean},             {"pt", "BR", SystemLanguage::Portuguese},
      {"ja", "", SystemLanguage::Japanese},             {"uk", "UA", SystemLanguage::Ukrainian},
      {"xx", "", SystemLanguage::Unknown},              {"", "", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SystemLanguageFromLocale(c.language, c.region), c.expected) << c.language << "_" << c.region;
  }
}

TEST(LocaleTest, FromText) {
  struct Case {
    const char* text;
    Locale expected;
  };
  // An encoding after the dot and a modifier after the at sign are cut off, and the underscore
  // becomes a hyphen: "de_DE@euro" gives "de-DE", "de" and "DE". "C.UTF-8", "POSIX" and empty text
  // name no language and give a default Locale.
  const Case cases[] = {
      {"en_US.UTF-8", {"en-US", "en", "US"}}, {"zh-HK", {"zh-HK", "zh", "HK"}}, {"fr", {"fr", "fr", ""}},
      {"de_DE@euro", {"de-DE", "de", "DE"}},  {"C.UTF-8", {}},                  {"POSIX", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Locale::FromText(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace engine
