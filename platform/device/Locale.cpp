/*
 * Splits a locale text into its codes and joins them again with a hyphen.
 */
#include "platform/device/Locale.h"

namespace engine {

Locale Locale::FromText(std::string_view text) {
  // "de_AT.UTF-8@euro" is cut at the dot to "de_AT", which gives "de", "AT" and "de-AT".
  text = text.substr(0, text.find_first_of(".@"));
  if (text.empty() || text == "C" || text == "POSIX") return {};
  Locale locale;
  size_t separator = text.find_first_of("_-");
  locale.languageCode = std::string(text.substr(0, separator));
  if (separator != std::string_view::npos) locale.regionCode = std::string(text.substr(separator + 1));
  locale.identifier = locale.regionCode.empty() ? locale.languageCode : locale.languageCode + "-" + locale.regionCode;
  return locale;
}

}  // namespace engine
