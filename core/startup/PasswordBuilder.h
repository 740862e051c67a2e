#pragma once
// Builds the store passwords at run time from a character table and an index rule, so no
// password is stored whole. The tables and the rule are key material set from the start
// scene; once stores exist they must never change, or earlier stores can no longer be read.
#include <cstdint>
#include <string>

namespace vh {

struct PasswordKey {
  std::string table;        // the characters picked from (82 in the shipped start scene)
  std::uint32_t multiplier = 0;  // index of character i = (multiplier * i + offset) % table size
  std::uint32_t offset = 0;
  bool IsValid() const { return !table.empty() && multiplier != 0; }
};

class PasswordBuilder {
 public:
  static constexpr int kLength = 32;

  // 32 characters of the table picked by the index rule.
  static std::string Build(const PasswordKey& key);
  // The same, with the account id inserted whole at a place that depends on its length.
  static std::string BuildForAccount(const PasswordKey& key, const std::string& accountId);
};

}  // namespace vh
