/*
 * Looks up each byte's high nibble, then its low one, in a digit table, so 0xAF becomes "af".
 */
#include "platform/crypto/HexText.h"

namespace engine {

std::string HexText(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (char c : bytes) {
    // Unsigned, or a byte from 0x80 up could index before the table.
    auto byte = static_cast<unsigned char>(c);
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0F]);
  }
  return text;
}

}  // namespace engine
