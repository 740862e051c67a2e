#include "platform/crypto/Pbkdf1.h"

#include <algorithm>
#include <string>

#include "platform/crypto/Digest.h"

namespace engine {

std::optional<Pbkdf1::Key> Pbkdf1::DeriveSha256(std::string_view password, std::string_view salt, int iterations) {
  if (iterations < 1) return std::nullopt;
  std::optional<Digest> first = Digest::Create(Digest::Algorithm::Sha256);
  if (!first || !first->Update(password) || !first->Update(salt)) return std::nullopt;
  std::optional<std::string> block = first->Final();
  for (int i = 1; i < iterations && block; ++i) block = Digest::Compute(Digest::Algorithm::Sha256, *block);
  if (!block || block->size() != Key().size()) return std::nullopt;
  Key key;
  std::copy(block->begin(), block->end(), key.begin());
  return key;
}

}  // namespace engine
