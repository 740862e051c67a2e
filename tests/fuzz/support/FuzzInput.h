#pragma once
// Splits one fuzz input into the pieces a target needs: a leading choice byte and parts
// separated by a line holding only "--". Inputs stay readable text in the corpus.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vhfuzz {

class FuzzInput {
 public:
  static constexpr std::string_view kSeparator = "\n--\n";

  FuzzInput(const std::uint8_t* data, std::size_t size)
      : mRest(reinterpret_cast<const char*>(data), size) {}

  // The first byte (0 when none is left), consumed.
  std::uint8_t TakeByte();
  // The text up to the next separator (or all that is left), consumed with the separator.
  std::string_view TakePart();
  std::string_view Rest() const { return mRest; }

 private:
  std::string_view mRest;
};

}  // namespace vhfuzz
