/*
 * Derives a fixed-length password from a key by stepping through its table, and can mix an account
 * id into it; an invalid key gives an empty text from both.
 */
#include "core/startup/PasswordBuilder.h"

namespace vh {

std::string PasswordBuilder::Build(const PasswordKey& key) {
  if (!key.IsValid()) return {};
  std::string out;
  out.reserve(kLength);
  const std::uint64_t size = key.table.size();
  for (std::uint64_t i = 0; i < kLength; ++i) {
    // Worked in 64 bits so the product cannot wrap. With 10 characters, multiplier 3 and offset 4,
    // the picks are 4, 7, 0, 3 and so on.
    std::uint64_t index = (static_cast<std::uint64_t>(key.multiplier) * i + key.offset) % size;
    out.push_back(key.table[static_cast<std::size_t>(index)]);
  }
  return out;
}

std::string PasswordBuilder::BuildForAccount(const PasswordKey& key, const std::string& accountId) {
  std::string out = Build(key);
  if (out.empty()) return out;
  // The + 1 also allows a place after the last character: an id of 40 characters goes in at 40 %
  // 33 = 7.
  std::size_t at = accountId.size() % (out.size() + 1);
  out.insert(at, accountId);
  return out;
}

}  // namespace vh
