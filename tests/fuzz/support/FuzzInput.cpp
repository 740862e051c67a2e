/*
 * Both takers cut from the front of one shared view, so call order decides what each gets.
 */
#include "tests/fuzz/support/FuzzInput.h"

namespace vhfuzz {

std::uint8_t FuzzInput::TakeByte() {
  if (mRest.empty()) return 0;
  auto byte = static_cast<std::uint8_t>(mRest.front());
  mRest.remove_prefix(1);
  return byte;
}

std::string_view FuzzInput::TakePart() {
  std::size_t end = mRest.find(kSeparator);
  std::string_view part = mRest.substr(0, end);
  // For "a\n--\nb", end is 1, so 1 + 4 characters go.
  mRest.remove_prefix(end == std::string_view::npos ? mRest.size() : end + kSeparator.size());
  return part;
}

}  // namespace vhfuzz
