#pragma once
// Unsigned integers stored least significant byte first, in 1 to 8 bytes.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::text {

// Writes the low `bytes` bytes of value to out[0..bytes).
void PutLittleEndian(std::uint8_t* out, std::uint64_t value, int bytes);
// Appends the low `bytes` bytes of value.
void AppendLittleEndian(std::string& out, std::uint64_t value, int bytes);
// Reads in[0..bytes); the caller makes sure that many bytes are there.
std::uint64_t GetLittleEndian(const std::uint8_t* in, int bytes);
std::uint64_t GetLittleEndian(std::string_view in, int bytes);

}  // namespace engine::text
