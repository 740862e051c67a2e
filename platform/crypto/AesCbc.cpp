#include "platform/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <climits>

namespace engine {

void AesCbc::ContextDeleter::operator()(void* context) const {
  EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(context));
}

std::optional<AesCbc> AesCbc::Create(Direction direction, const Key& key, const Iv& iv) {
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  if (context == nullptr) return std::nullopt;
  AesCbc cipher(context);
  int encrypt = direction == Direction::Encrypt ? 1 : 0;
  if (EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1) {
    return std::nullopt;
  }
  return cipher;
}

bool AesCbc::Update(std::string_view input, std::string& output) {
  auto* context = static_cast<EVP_CIPHER_CTX*>(mContext.get());
  while (!input.empty()) {
    // EVP takes int lengths; keep each step well inside that.
    std::size_t step = std::min<std::size_t>(input.size(), 1u << 30);
    std::size_t start = output.size();
    output.resize(start + step + EVP_MAX_BLOCK_LENGTH);
    int written = 0;
    if (EVP_CipherUpdate(context, reinterpret_cast<unsigned char*>(output.data() + start), &written,
                         reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(step)) != 1) {
      output.resize(start);
      return false;
    }
    output.resize(start + static_cast<std::size_t>(written));
    input.remove_prefix(step);
  }
  return true;
}

bool AesCbc::Final(std::string& output) {
  auto* context = static_cast<EVP_CIPHER_CTX*>(mContext.get());
  std::size_t start = output.size();
  output.resize(start + EVP_MAX_BLOCK_LENGTH);
  int written = 0;
  bool ok = EVP_CipherFinal_ex(context, reinterpret_cast<unsigned char*>(output.data() + start), &written) == 1;
  output.resize(start + (ok ? static_cast<std::size_t>(written) : 0));
  return ok;
}

}  // namespace engine
