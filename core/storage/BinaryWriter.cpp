/*
 * Appends values to a growing buffer in the byte order that BinaryReader expects.
 */
#include "core/storage/BinaryWriter.h"

#include "platform/text/LittleEndian.h"

namespace vh {

void BinaryWriter::WriteInt32(std::int32_t value) {
  engine::text::AppendLittleEndian(mBytes, static_cast<std::uint32_t>(value), 4);
}

void BinaryWriter::WriteString(std::string_view text) {
  std::size_t count = text.size();
  // Seven bits go out per byte, lowest first: 300 becomes AC 02. A length below 128, zero
  // included, takes a single byte.
  while (count >= 0x80) {
    mBytes.push_back(static_cast<char>((count & 0x7F) | 0x80));
    count >>= 7;
  }
  mBytes.push_back(static_cast<char>(count));
  mBytes.append(text);
}

}  // namespace vh
