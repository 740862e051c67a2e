#pragma once
// Manager that tells whether a text contains a word of the forbidden-word list. The list is
// built once into tables over UTF-16 code units: for each unit, the positions at which it occurs
// in some word, a bit per one-unit word, and a set of the longer words, so that a check scans the
// text once and looks up only substrings that can be words.
#include <array>
#include <bitset>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"

namespace vh {

class StringFilter final : public Singleton<StringFilter>, public IManagerBase {
 public:
  // The word list (UTF-8): words separated by CR LF, LF or the ideographic comma U+3001.
  // Set before Initial; it stands in for the text resource of the manager's object.
  std::string FilterFile;

  void Initial() override;
  void Release() override {}

  // Exact, case-sensitive match on UTF-16 code units.
  bool HasBadWord(std::string_view text) const;

  // UTF-8 to UTF-16; each invalid or cut-off sequence becomes one U+FFFD.
  static std::u16string ToUtf16(std::string_view text);

 private:
  static constexpr std::size_t kUnits = 65536;

  std::unordered_set<std::u16string> mHash;
  std::array<std::uint8_t, kUnits> mFastCheck{};
  std::bitset<kUnits> mCharCheck;
  std::size_t mMaxWordLength = 0;
  std::size_t mMinWordLength = SIZE_MAX;
  std::vector<std::u16string> mBadWords;
};

}  // namespace vh
