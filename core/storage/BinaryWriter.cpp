#include "core/storage/BinaryWriter.h"

namespace vh {

void BinaryWriter::WriteInt32(std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) mBytes.push_back(static_cast<char>(bits >> (8 * i)));
}

void BinaryWriter::WriteString(std::string_view text) {
  std::size_t count = text.size();
  while (count >= 0x80) {
    mBytes.push_back(static_cast<char>((count & 0x7F) | 0x80));
    count >>= 7;
  }
  mBytes.push_back(static_cast<char>(count));
  mBytes.append(text);
}

}  // namespace vh
