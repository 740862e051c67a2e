/*
 * Turns an advert XML text into a map of settings, one for each usable PackageSetting under an Ad,
 * keyed by the joined name, platform and area. Problems found here are logged: an unreadable
 * document gives an empty map, while a bad package is skipped and the rest are still read.
 */
#include "shell/ads/AdConfigReader.h"

#include <optional>
#include <vector>

#include "platform/data/XmlDocument.h"
#include "platform/log/Debug.h"
#include "platform/text/AsciiText.h"

namespace vh::ads {
namespace {

std::string AttributeText(const engine::XmlElement& element, std::string_view name) {
  return element.Attribute(name).value_or("");
}

// Letter case does not count, so "TRUE" is true, but "1", "yes" or a missing attribute comes back
// empty.
std::optional<bool> ReadEnable(const engine::XmlElement& element) {
  const std::string value = engine::text::AsciiLower(AttributeText(element, "enable"));
  if (value == "true") return true;
  if (value == "false") return false;
  return std::nullopt;
}

// As long as the element count; only the first two entries carry their ids.
std::vector<std::string> UnitIds(const engine::XmlElement& appId, std::string_view elementName) {
  const std::vector<engine::XmlElement> elements = appId.Children(elementName);
  std::vector<std::string> ids(elements.size());
  for (std::size_t i = 0; i < elements.size() && i < 2; ++i) ids[i] = AttributeText(elements[i], "id");
  return ids;
}

}  // namespace

AdvertisementSettingMap ReadAdConfig(std::string_view xml) {
  AdvertisementSettingMap settings;
  const engine::XmlDocument document = engine::XmlDocument::Parse(xml);
  const engine::XmlElement root = document.Root();
  // A document can parse and still have no root; the log then gives that reason in place of the
  // parser's error.
  if (!document.Ok() || !root) {
    engine::Debug::LogError(kAdConfigUnreadableLog + (document.Ok() ? std::string("no root element") : document.Error()));
    return settings;
  }
  // Gathered before the packages, since each stored setting gets its own copy of the full list.
  std::vector<std::string> testDevices;
  for (const engine::XmlElement& device : root.Children("TestDevice")) testDevices.push_back(device.InnerText());

  for (const engine::XmlElement& ad : root.Children("Ad")) {
    const std::string adName = AttributeText(ad, "name");
    for (const engine::XmlElement& package : ad.Children("PackageSetting")) {
      AdvertisementSetting setting;
      setting.AdName = adName;
      setting.Platform = AttributeText(package, "platform");
      setting.Area = AttributeText(package, "area");
      setting.UniqueId = setting.AdName + setting.Platform + setting.Area;
      const std::optional<bool> enable = ReadEnable(package);
      if (!enable) {
        engine::Debug::LogWarning(kAdConfigBadEnableLog + setting.UniqueId);
        continue;
      }
      setting.Enable = *enable;
      // A package without AppId is still kept, with its ids left at their defaults.
      if (const engine::XmlElement appId = package.Child("AppId")) {
        setting.AppId = AttributeText(appId, "id");
        setting.RewardedId = UnitIds(appId, "Rewarded");
        setting.InterstitialId = UnitIds(appId, "interstitial");
      }
      setting.TestDevice = testDevices;
      // The first entry for a key wins; a later one is logged and dropped.
      if (settings.contains(setting.UniqueId)) {
        engine::Debug::LogWarning(kAdConfigDuplicateLog + setting.UniqueId);
        continue;
      }
      settings.emplace(setting.UniqueId, std::move(setting));
    }
  }
  return settings;
}

}  // namespace vh::ads
