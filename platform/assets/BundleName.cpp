/*
 * Checks bundle names character by character and gives the lower-case form that also serves as the
 * lookup key for asset names.
 */
#include "platform/assets/BundleName.h"

#include <cctype>

#include "platform/log/Debug.h"
#include "platform/text/AsciiText.h"

namespace engine {

bool IsSafeBundleName(std::string_view name) {
  // Single dots inside a name pass but two in a row do not: "ui.main" is accepted, "ui..main"
  // refused.
  bool safe = !name.empty() && name != "." && name.find("..") == std::string_view::npos;
  for (char c : name)
    safe = safe && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.');
  if (!safe) Debug::LogError("Refused bundle name: \"" + std::string(name) + "\"");
  return safe;
}

std::string BundleFileName(std::string_view group) {
  return text::AsciiLower(group);
}

}  // namespace engine
