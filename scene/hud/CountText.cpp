/*
 * Lowers the number in a text label by one, using the label itself as the stored count.
 */
#include "scene/hud/CountText.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace vh {

void LowerCount(engine::Text* count) {
  if (!count) return;
  const std::string& text = count->text();
  int left = 0;
  // Text that doesn't start with a number leaves left at 0, so "abc" becomes "0".
  std::from_chars(text.data(), text.data() + text.size(), left);
  count->SetText(std::to_string(std::max(0, left - 1)));
}

}  // namespace vh
