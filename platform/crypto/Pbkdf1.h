#pragma once
// PBKDF1 (PKCS #5) over SHA-256: T1 = SHA-256(password || salt), Ti = SHA-256(Ti-1), key = Tn.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class Pbkdf1 {
 public:
  static constexpr int kDefaultIterations = 1000;
  using Key = std::array<std::uint8_t, 32>;

  static std::optional<Key> DeriveSha256(std::string_view password, std::string_view salt,
                                         int iterations = kDefaultIterations);
};

}  // namespace engine
