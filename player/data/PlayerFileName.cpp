/*
 * Builds a file stem byte by byte, keeping plain characters and escaping the rest.
 */
#include "player/data/PlayerFileName.h"

namespace vh {
namespace {

bool KeepsItsName(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

// The byte must be unsigned for the shift to give an index from 0 to 15; '/' (0x2F) becomes "%2F".
void AppendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out.push_back('%');
  out.push_back(kHex[byte >> 4]);
  out.push_back(kHex[byte & 0x0F]);
}

}  // namespace

std::optional<std::string> PlayerFileStem(std::string_view userId) {
  if (userId.empty()) return std::nullopt;
  // Dots are escaped only when they are the whole name: ".." becomes "%2E%2E", "a.b" stays.
  const bool dotName = userId == "." || userId == "..";
  std::string stem;
  stem.reserve(userId.size());
  for (char c : userId) {
    if (KeepsItsName(c) && !(dotName && c == '.')) stem.push_back(c);
    else AppendEscaped(stem, static_cast<unsigned char>(c));
  }
  return stem;
}

}  // namespace vh
