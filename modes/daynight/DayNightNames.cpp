/*
 * Turns a day name into its night counterpart and back.
 */
#include "modes/daynight/TimeDayNightRules.h"

namespace vh {

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::string DayNightTwinName(const std::string& name) {
  std::string twin = ReplaceAll(name, "day", "night");
  // An unchanged name held no "day", so "night" is tried; a name with neither comes back as given.
  return twin != name ? twin : ReplaceAll(name, "night", "day");
}

}  // namespace vh
