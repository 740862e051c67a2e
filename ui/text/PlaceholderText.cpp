/*
 * Copies the text through, swapping each numbered placeholder that has an argument for that
 * argument; a number without one stays as written.
 */
#include "ui/text/PlaceholderText.h"

namespace vh {

std::string ReplacePlaceholders(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      std::size_t end = i + 1;
      std::size_t index = 0;
      bool digits = false;
      // The bound on index stops long digit runs before they overflow: with two arguments,
      // "{999999}" stops after the first 9 and is copied literally.
      while (end < text.size() && text[end] >= '0' && text[end] <= '9' && index <= args.size()) {
        index = index * 10 + static_cast<std::size_t>(text[end] - '0');
        digits = true;
        ++end;
      }
      if (digits && end < text.size() && text[end] == '}' && index < args.size()) {
        out += args[index];
        i = end + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace vh
