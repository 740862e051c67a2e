#pragma once
// Reads little-endian integers and length-prefixed texts from bytes held in memory. Every read
// gives nothing once the bytes run out, and the reader stays at the failed read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

class BinaryReader {
 public:
  explicit BinaryReader(std::string_view bytes) : mBytes(bytes) {}

  [[nodiscard]] std::optional<std::int32_t> ReadInt32();
  // A 7-bit variable-length count (low 7 bits first, high bit set on every byte but the last,
  // at most five bytes and at most 2^31 - 1), then that many bytes.
  [[nodiscard]] std::optional<std::string> ReadString();
  [[nodiscard]] std::optional<std::string_view> ReadBytes(std::size_t count);

  std::size_t Position() const { return mPosition; }
  std::size_t Remaining() const { return mBytes.size() - mPosition; }

 private:
  std::optional<std::uint32_t> Read7BitCount();

  std::string_view mBytes;
  std::size_t mPosition = 0;
};

}  // namespace vh
