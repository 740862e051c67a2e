/*
 * Reads forward through a byte view it does not own, so the bytes must outlive the reader. The
 * integer, count and string reads all go through ReadBytes, which checks the bounds and alone
 * moves the position forward; the composite reads put it back when they fail.
 */
#include "core/storage/BinaryReader.h"

#include <cstdint>

#include "platform/text/LittleEndian.h"

namespace vh {
namespace {
constexpr int kMaxCountBytes = 5;
constexpr std::uint64_t kMaxCount = 0x7FFFFFFF;
}  // namespace

std::optional<std::string_view> BinaryReader::ReadBytes(std::size_t count) {
  // Compared with what remains rather than by adding to the position, so a huge count cannot
  // overflow.
  if (count > Remaining()) return std::nullopt;
  std::string_view out = mBytes.substr(mPosition, count);
  mPosition += count;
  return out;
}

std::optional<std::int32_t> BinaryReader::ReadInt32() {
  std::optional<std::string_view> bytes = ReadBytes(4);
  if (!bytes) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(engine::text::GetLittleEndian(*bytes, 4)));
}

std::optional<std::uint32_t> BinaryReader::Read7BitCount() {
  std::size_t start = mPosition;
  std::uint64_t count = 0;
  for (int i = 0; i < kMaxCountBytes; ++i) {
    std::optional<std::string_view> byte = ReadBytes(1);
    if (!byte) break;
    auto bits = static_cast<unsigned char>((*byte)[0]);
    // Each byte adds seven bits, lowest first: C8 01 gives 0x48 + (1 << 7) = 200.
    count |= static_cast<std::uint64_t>(bits & 0x7F) << (7 * i);
    if ((bits & 0x80) == 0) {
      // Five bytes can carry 35 bits, hence the 64-bit sum and this check before narrowing.
      if (count > kMaxCount) break;
      return static_cast<std::uint32_t>(count);
    }
  }
  mPosition = start;
  return std::nullopt;
}

std::optional<std::string> BinaryReader::ReadString() {
  std::size_t start = mPosition;
  std::optional<std::uint32_t> count = Read7BitCount();
  if (!count) return std::nullopt;
  std::optional<std::string_view> text = ReadBytes(*count);
  if (!text) {
    // Goes back to before the count, not just before the text.
    mPosition = start;
    return std::nullopt;
  }
  return std::string(*text);
}

}  // namespace vh
