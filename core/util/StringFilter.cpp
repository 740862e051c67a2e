/*
 * Turns the word list into lookup tables and scans texts against them. Initial must run after the
 * list is set, since HasBadWord reads only the tables and finds nothing while they are empty. Both
 * sides pass through ToUtf16, so words and texts are compared in the same units.
 */
#include "core/util/StringFilter.h"

#include <algorithm>

#include "platform/text/Utf8Decoder.h"

namespace vh {
namespace {

constexpr char16_t kIdeographicComma = 0x3001;

std::vector<std::u16string> SplitWords(const std::u16string& list) {
  std::vector<std::u16string> words;
  std::u16string word;
  auto finish = [&] {
    // Empty pieces (a trailing line break, two separators in a row) are no words.
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    const char16_t unit = list[i];
    // Only a CR directly before an LF is dropped; a lone CR stays in the word.
    if (unit == u'\r' && i + 1 < list.size() && list[i + 1] == u'\n') continue;
    if (unit == u'\n' || unit == kIdeographicComma) finish();
    else word.push_back(unit);
  }
  // The last word has no separator after it, so it is closed here.
  finish();
  return words;
}

}  // namespace

std::u16string StringFilter::ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char32_t point : engine::text::DecodeUtf8(text)) {
    if (point >= 0x10000) {
      // U+1F600 leaves 0xF600, which gives the pair 0xD83D and 0xDE00.
      point -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(point));
    }
  }
  return out;
}

void StringFilter::Initial() {
  // Clearing every table first lets Initial run again with another list.
  mHash.clear();
  mFastCheck.fill(0);
  mCharCheck.reset();
  mMaxWordLength = 0;
  mMinWordLength = SIZE_MAX;
  mBadWords = SplitWords(ToUtf16(FilterFile));
  for (const std::u16string& word : mBadWords) {
    mMaxWordLength = std::max(mMaxWordLength, word.size());
    mMinWordLength = std::min(mMinWordLength, word.size());
    // Bit i marks a unit seen at position i; positions from 7 on share bit 7.
    for (std::size_t i = 0; i < word.size(); ++i)
      mFastCheck[word[i]] |= static_cast<std::uint8_t>(1u << std::min<std::size_t>(i, 7));
    if (word.size() == 1) mCharCheck.set(word[0]);
    else mHash.insert(word);
  }
}

bool StringFilter::HasBadWord(std::string_view text) const {
  if (mBadWords.empty()) return false;
  const std::u16string units = ToUtf16(text);
  const std::size_t length = units.size();
  for (std::size_t i = 0; i < length; ++i) {
    while (i + 1 < length && (mFastCheck[units[i]] & 1) == 0) ++i;
    if (mCharCheck.test(units[i])) return true;
    // Keeps i + j inside the text; at the last unit the reach is 0.
    const std::size_t reach = std::min(mMaxWordLength, length - i - 1);
    for (std::size_t j = 1; j <= reach; ++j) {
      // If no word has this unit at offset j, every longer substring from i fails too, so the scan
      // from i ends.
      if ((mFastCheck[units[i + j]] & (1u << std::min<std::size_t>(j, 7))) == 0) break;
      if (j + 1 >= mMinWordLength && mHash.count(units.substr(i, j + 1)) != 0) return true;
    }
  }
  return false;
}

}  // namespace vh
