/*
 * Picks the value for one platform out of an element. GetValue and GetValues find elements by path
 * and leave the choice between platform child, own text and default to GetPlatformValue.
 */
#include "core/storage/XmlUtility.h"

namespace vh {

bool XmlUtility::GetPlatformValue(std::string_view platform, const engine::XmlElement& element,
                                  const std::string& defaultValue, std::string& value) {
  if (engine::XmlElement child = element.Child(platform)) {
    // A platform child wins even when its text is empty: the value is then an empty string and the
    // result is still true.
    value = child.InnerText();
    return true;
  }
  std::string text = element.InnerText();
  if (text.empty()) {
    value = defaultValue;
    return false;
  }
  value = std::move(text);
  return true;
}

bool XmlUtility::HasPlatformValue(std::string_view platform, const engine::XmlElement& element) {
  // Makes the same two tests as GetPlatformValue, so the two must be changed together.
  return element.Child(platform).IsValid() || !element.InnerText().empty();
}

std::string XmlUtility::GetValue(std::string_view platform, const engine::XmlElement& element, std::string_view path,
                                 const std::string& defaultValue) {
  std::vector<engine::XmlElement> found = element.SelectNodes(path);
  if (found.empty()) return defaultValue;
  std::string value;
  // The result can be ignored because value is set either way, to the default if need be. Later
  // matches are not tried when the first has no value.
  GetPlatformValue(platform, found.front(), defaultValue, value);
  return value;
}

std::vector<std::string> XmlUtility::GetValues(std::string_view platform, const engine::XmlElement& element,
                                               std::string_view path) {
  std::vector<std::string> values;
  for (const engine::XmlElement& match : element.SelectNodes(path)) {
    std::string value;
    if (GetPlatformValue(platform, match, std::string(), value)) values.push_back(std::move(value));
  }
  return values;
}

}  // namespace vh
