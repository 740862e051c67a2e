#include "platform/text/Utf8Decoder.h"

namespace engine::text {
namespace {

// Length of the valid sequence at the start of text (not empty), and its code point; 0 when
// the bytes there start no valid sequence.
std::size_t DecodeOne(std::string_view text, char32_t& out) {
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
    if (lead == 0xE0) low = 0xA0;  // shorter forms are overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    point = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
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

std::size_t InvalidSpan(std::string_view text) {
  std::size_t span = 1;
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  const std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
  while (span < expected && span < text.size() && (static_cast<unsigned char>(text[span]) & 0xC0) == 0x80) ++span;
  return span;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t point = 0;
    const std::size_t used = DecodeOne(text, point);
    if (used == 0) {
      out.push_back(kReplacementCharacter);
      text.remove_prefix(InvalidSpan(text));
      continue;
    }
    out.push_back(point);
    text.remove_prefix(used);
  }
  return out;
}

}  // namespace engine::text
