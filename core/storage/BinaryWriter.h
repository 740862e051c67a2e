#pragma once
// Appends little-endian integers and length-prefixed texts (the layout BinaryReader reads).
#include <cstdint>
#include <string>
#include <string_view>

namespace vh {

class BinaryWriter {
 public:
  void WriteInt32(std::int32_t value);
  // The byte count as a 7-bit variable-length integer, then the bytes.
  void WriteString(std::string_view text);

  const std::string& Bytes() const { return mBytes; }
  std::string Take() { return std::move(mBytes); }

 private:
  std::string mBytes;
};

}  // namespace vh
