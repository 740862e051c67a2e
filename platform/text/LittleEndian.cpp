/*
 * Converts between integers and byte runs with shifts, so the machine's own byte order plays no
 * part.
 */
#include "platform/text/LittleEndian.h"

namespace engine::text {

void PutLittleEndian(std::uint8_t* out, std::uint64_t value, int bytes) {
  // 0x1234 in 2 bytes gives 0x34, then 0x12.
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void AppendLittleEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

std::uint64_t GetLittleEndian(const std::uint8_t* in, int bytes) {
  std::uint64_t value = 0;
  // Widened first, as a byte promoted to int could not be shifted by 32 or more.
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  return value;
}

std::uint64_t GetLittleEndian(std::string_view in, int bytes) {
  return GetLittleEndian(reinterpret_cast<const std::uint8_t*>(in.data()), bytes);
}

}  // namespace engine::text
