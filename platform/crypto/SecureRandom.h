#pragma once
// Bytes from the process-wide cryptographic random generator.
#include <cstdint>
#include <span>

namespace engine {

class SecureRandom {
 public:
  // False when the generator could not deliver (the buffer is then not to be used).
  static bool Fill(std::span<std::uint8_t> out);
};

}  // namespace engine
