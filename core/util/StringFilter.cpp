#include "core/util/StringFilter.h"

#include <algorithm>

namespace vh {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kIdeographicComma = 0x3001;

// Length of the valid UTF-8 sequence at the start of text, and its code point; 0 when the
// bytes there start no valid sequence (overlong forms, surrogates and values past U+10FFFF
// included).
std::size_t DecodeUtf8(std::string_view text, char32_t& out) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    out = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t point = 0;
  unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    point = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    point = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
    point = (point << 6) | (next & 0x3F);
  }
  out = point;
  return length;
}

// The bytes one invalid sequence covers: the lead and the continuation bytes after it, up to
// the length the lead announces, so one bad or cut-off character gives one replacement.
std::size_t InvalidSpan(std::string_view text) {
  std::size_t span = 1;
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  const std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
  while (span < expected && span < text.size() && (static_cast<unsigned char>(text[span]) & 0xC0) == 0x80) ++span;
  return span;
}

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
    if (unit == u'\r' && i + 1 < list.size() && list[i + 1] == u'\n') continue;
    if (unit == u'\n' || unit == kIdeographicComma) finish();
    else word.push_back(unit);
  }
  finish();
  return words;
}

}  // namespace

std::u16string StringFilter::ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t point = 0;
    std::size_t used = DecodeUtf8(text, point);
    if (used == 0) {
      out.push_back(kReplacement);
      text.remove_prefix(InvalidSpan(text));
      continue;
    }
    if (point >= 0x10000) {
      point -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(point));
    }
    text.remove_prefix(used);
  }
  return out;
}

void StringFilter::Initial() {
  mHash.clear();
  mFastCheck.fill(0);
  mCharCheck.reset();
  mMaxWordLength = 0;
  mMinWordLength = SIZE_MAX;
  mBadWords = SplitWords(ToUtf16(FilterFile));
  for (const std::u16string& word : mBadWords) {
    mMaxWordLength = std::max(mMaxWordLength, word.size());
    mMinWordLength = std::min(mMinWordLength, word.size());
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
    const std::size_t reach = std::min(mMaxWordLength, length - i - 1);
    for (std::size_t j = 1; j <= reach; ++j) {
      if ((mFastCheck[units[i + j]] & (1u << std::min<std::size_t>(j, 7))) == 0) break;
      if (j + 1 >= mMinWordLength && mHash.count(units.substr(i, j + 1)) != 0) return true;
    }
  }
  return false;
}

}  // namespace vh
