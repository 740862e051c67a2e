#pragma once
// Lookups in a configuration-style XML tree where an element holds either its value as text or
// one child element per platform (<Key><Android>a</Android><iOS>b</iOS></Key>). The platform
// name is the caller's (ConfigXmlBuilder::GetCurrentPlatformString() in the game), since the
// configuration sits above this module.
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/XmlElement.h"

namespace vh {

class XmlUtility {
 public:
  // The platform child's text (true); else the element's own text when it has any (true);
  // else the default (false).
  static bool GetPlatformValue(std::string_view platform, const engine::XmlElement& element,
                               const std::string& defaultValue, std::string& value);
  static bool HasPlatformValue(std::string_view platform, const engine::XmlElement& element);
  // The platform value of the first element matching the path below the element, or the default.
  static std::string GetValue(std::string_view platform, const engine::XmlElement& element, std::string_view path,
                              const std::string& defaultValue);
  // The platform values of every element matching the path that has one, in document order.
  static std::vector<std::string> GetValues(std::string_view platform, const engine::XmlElement& element,
                                            std::string_view path);
};

}  // namespace vh
