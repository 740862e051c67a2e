/*
 * Fills the span from OpenSSL in steps of at most INT_MAX bytes, because RAND_bytes takes its
 * length as an int.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>

namespace engine {

bool SecureRandom::Fill(std::span<std::uint8_t> out) {
  while (!out.empty()) {
    std::size_t step = std::min<std::size_t>(out.size(), INT_MAX);
    if (RAND_bytes(out.data(), static_cast<int>(step)) != 1) return false;
    out = out.subspan(step);
  }
  return true;
}

}  // namespace engine
