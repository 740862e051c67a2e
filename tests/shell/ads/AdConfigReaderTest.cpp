/*
 * Feeds ad configuration texts to the reader and checks the settings that come out, keyed by ad
 * name, platform and area joined without a separator. The first test covers a full document, the
 * second which elements are recognised, and the third what is dropped and logged when a document
 * or an entry is unusable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/ads/AdConfigReader.h"
#include "tests/support/LogCapture.h"

namespace {

using vh::ads::ReadAdConfig;
using Ids = std::vector<std::string>;

TEST(AdConfigReaderTest, ReadsEachPackageSettingAsOneSetting) {
  // The two TestDevice elements stand before and after the Ad, so both must be collected before or
  // independently of the settings that carry them. The enable values are written in mixed case to
  // show that case does not matter there.
  const auto settings = ReadAdConfig(R"(<Root>
      <TestDevice>DEV-A</TestDevice>
      <Ad name="admob">
        <PackageSetting platform="android" area="global" enable="TRUE">
          <AppId id="app-1"><Rewarded id="r0"/><Rewarded id="r1"/><Rewarded id="r2"/><interstitial id="i0"/></AppId>
        </PackageSetting>
        <PackageSetting platform="ios" area="cn" enable="False"/>
      </Ad>
      <TestDevice>DEV-B</TestDevice>
    </Root>)");
  ASSERT_EQ(settings.size(), 2u);
  // The key is "admob" + "android" + "global".
  const auto& android = settings.at("admobandroidglobal");
  EXPECT_EQ(android.AdName, "admob");
  EXPECT_EQ(android.Platform, "android");
  EXPECT_EQ(android.Area, "global");
  EXPECT_TRUE(android.Enable);
  EXPECT_EQ(android.AppId, std::optional<std::string>("app-1"));
  // Three Rewarded elements: three entries, the third left empty.
  EXPECT_EQ(android.RewardedId, std::optional<Ids>(Ids{"r0", "r1", ""}));
  EXPECT_EQ(android.InterstitialId, std::optional<Ids>(Ids{"i0"}));
  EXPECT_EQ(android.TestDevice, (Ids{"DEV-A", "DEV-B"}));

  const auto& ios = settings.at("admobioscn");
  EXPECT_FALSE(ios.Enable);
  EXPECT_FALSE(ios.AppId.has_value()) << "no AppId element: no app id and no unit id lists";
  EXPECT_FALSE(ios.RewardedId.has_value());
  EXPECT_FALSE(ios.InterstitialId.has_value());
  EXPECT_EQ(ios.TestDevice, (Ids{"DEV-A", "DEV-B"})) << "one test-device list for every setting";
}

// Unlike the enable value, element names are matched exactly: Ad, TestDevice and Rewarded with a
// capital, interstitial without. Elements nested in another group are passed over even when their
// names are right.
TEST(AdConfigReaderTest, OnlyDirectChildrenWithExactNamesCount) {
  const auto settings = ReadAdConfig(R"(<Root>
      <Group><TestDevice>NESTED</TestDevice><Ad name="deep"><PackageSetting platform="android" area="global" enable="true"/></Ad></Group>
      <testdevice>LOWER</testdevice>
      <ad name="lower"><PackageSetting platform="android" area="global" enable="true"/></ad>
      <Ad name="editor">
        <PackageSetting platform="android" area="global" enable="true">
          <AppId id="a"><rewarded id="x"/><Interstitial id="y"/><Rewarded id="r0"/><interstitial id="i0"/></AppId>
        </PackageSetting>
      </Ad>
    </Root>)");
  // Only the Ad named editor is both a direct child of the root and spelled correctly; the nested
  // one and the lower-case one give no setting.
  ASSERT_EQ(settings.size(), 1u);
  const auto& editor = settings.at("editorandroidglobal");
  EXPECT_TRUE(editor.TestDevice.empty());
  // The wrongly cased rewarded element adds no entry at all, not even an empty one, so r0 is the
  // first and only id.
  EXPECT_EQ(editor.RewardedId, std::optional<Ids>(Ids{"r0"}));
  EXPECT_EQ(editor.InterstitialId, std::optional<Ids>(Ids{"i0"}));
}

// A bad entry costs only itself: the entry after it is still read. A text that cannot be parsed
// gives an empty result instead of an exception.
TEST(AdConfigReaderTest, BadDocumentsAndEntriesAreLoggedAndLeftOut) {
  struct Case {
    const char* what;
    const char* xml;
    std::vector<std::string> ids;
    const char* logged;
  };
  const Case cases[] = {
      {"unreadable XML", "<Root><Ad name=", {}, "AdConfig is not readable XML: "},
      {"empty text", "", {}, "AdConfig is not readable XML: "},
      {"enable neither true nor false",
       R"(<R><Ad name="a"><PackageSetting platform="android" area="global" enable="yes"/></Ad>
          <Ad name="b"><PackageSetting platform="android" area="global" enable="true"/></Ad></R>)",
       {"bandroidglobal"},
       "AdConfig entry skipped, enable is neither true nor false: aandroidglobal"},
      {"duplicate ids keep the first",
       R"(<R><Ad name="a"><PackageSetting platform="android" area="global" enable="true"/>
                          <PackageSetting platform="android" area="global" enable="false"/></Ad></R>)",
       {"aandroidglobal"},
       "AdConfig entry skipped, its id is already configured: aandroidglobal"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps a message logged by an earlier case from satisfying this
    // one.
    vhtest::LogCapture log;
    const auto settings = ReadAdConfig(c.xml);
    std::vector<std::string> ids;
    for (const auto& [id, setting] : settings) ids.push_back(id);
    EXPECT_EQ(ids, c.ids) << c.what;
    EXPECT_TRUE(log.Contains(c.logged)) << c.what;
    if (!c.ids.empty()) {
      // In the duplicate case the first entry is enabled and the second is not, so an enabled
      // result proves that the first was kept. In the other case it is the valid entry b.
      EXPECT_TRUE(settings.begin()->second.Enable) << c.what;
    }
  }
}

}  // namespace
