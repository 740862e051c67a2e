/*
 * Compares table names by lower-casing both sides, changing A to Z only, so bytes outside ASCII
 * pass unchanged.
 */
#include "core/config/TableName.h"

#include <algorithm>

namespace vh {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string LowerTableName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
  return lower;
}

std::optional<std::string> FindTableName(const std::vector<std::string>& storedNames, std::string_view name) {
  const std::string wanted = LowerTableName(name);
  // If "Table" and "TABLE" are both stored, the earlier one wins for every spelling asked.
  for (const std::string& stored : storedNames)
    if (LowerTableName(stored) == wanted) return stored;
  return std::nullopt;
}

}  // namespace vh
