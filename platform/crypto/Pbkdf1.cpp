#include "platform/crypto/Pbkdf1.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/crypto/Digest.h"

namespace engine {

std::optional<Pbkdf1::Key> Pbkdf1::DeriveSha256(std::string_view password, std::string_view salt, int iterations) {
  if (iterations < 1) return std::nullopt;
  // One context for every round: setting up a new one would cost more than hashing 32 bytes.
  std::optional<Digest> digest = Digest::Create(Digest::Algorithm::Sha256);
  if (!digest || !digest->Update(password) || !digest->Update(salt)) return std::nullopt;
  // Each round hashes the previous round's block in place: no allocation per round.
  std::array<char, 32> block{};
  if (digest->FinalInto(block) != block.size()) return std::nullopt;
  for (int i = 1; i < iterations; ++i) {
    if (!digest->Reset() || !digest->Update(std::string_view(block.data(), block.size())) ||
        digest->FinalInto(block) != block.size()) {
      return std::nullopt;
    }
  }
  Key key;
  std::copy(block.begin(), block.end(), key.begin());
  return key;
}

}  // namespace engine
