#pragma once
// The device locale: its identifier with the language and region codes taken apart.
#include <string>
#include <string_view>

namespace engine {

struct Locale {
  std::string identifier;    // "zh-HK", "en-US", "fr"
  std::string languageCode;  // "zh"
  std::string regionCode;    // "HK"; empty when the locale names no region

  // Reads "ll", "ll_RR", "ll-RR" and POSIX forms such as "ll_RR.UTF-8@euro"; the identifier
  // is written "ll-RR". "C", "POSIX" and empty texts give an empty locale.
  static Locale FromText(std::string_view text);

  bool operator==(const Locale&) const = default;
};

}  // namespace engine
