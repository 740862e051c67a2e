/*
 * Wraps an OpenSSL cipher context for AES-256 in CBC mode. Create sets up key, IV and padding;
 * Update or UpdateInPlace then feeds data in stream order, since each block chains on the one
 * before, and Final closes the stream.
 */
#include "platform/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace engine {

void AesCbc::ContextDeleter::operator()(void* context) const {
  EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(context));
}

std::optional<AesCbc> AesCbc::Create(Direction direction, const Key& key, const Iv& iv, Padding padding) {
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  if (context == nullptr) return std::nullopt;
  // Takes ownership first, so the failure returns below free the context.
  AesCbc cipher(context);
  int encrypt = direction == Direction::Encrypt ? 1 : 0;
  if (EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1) {
    return std::nullopt;
  }
  // OpenSSL pads by default, so only None needs a call.
  if (padding == Padding::None && EVP_CIPHER_CTX_set_padding(context, 0) != 1) return std::nullopt;
  return cipher;
}

bool AesCbc::UpdateInPlace(std::span<char> blocks) {
  if (blocks.size() % kBlockSize != 0) return false;
  auto* data = reinterpret_cast<unsigned char*>(blocks.data());
  std::size_t done = 0;
  while (done < blocks.size()) {
    // EVP takes int lengths; steps of whole blocks well inside that.
    std::size_t step = std::min<std::size_t>(blocks.size() - done, 1u << 30);
    int written = 0;
    if (EVP_CipherUpdate(static_cast<EVP_CIPHER_CTX*>(mContext.get()), data + done, &written, data + done,
                         static_cast<int>(step)) != 1 ||
        static_cast<std::size_t>(written) != step) {
      return false;
    }
    done += step;
  }
  return true;
}

std::optional<std::size_t> AesCbc::Update(std::string_view input, std::span<char> output) {
  auto* context = static_cast<EVP_CIPHER_CTX*>(mContext.get());
  // Output can exceed the input: with 10 bytes held from before, 30 more make 40, and 32 are
  // written.
  if (output.size() < input.size() + kBlockSize) return std::nullopt;
  std::size_t produced = 0;
  while (!input.empty()) {
    // EVP takes int lengths; keep each step well inside that.
    std::size_t step = std::min<std::size_t>(input.size(), 1u << 30);
    int written = 0;
    if (EVP_CipherUpdate(context, reinterpret_cast<unsigned char*>(output.data() + produced), &written,
                         reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(step)) != 1) {
      return std::nullopt;
    }
    produced += static_cast<std::size_t>(written);
    input.remove_prefix(step);
  }
  return produced;
}

// When enciphering with padding this writes a full block even after whole-block input: 32 bytes
// become 48 in total. Deciphering gives 0 to 15 bytes.
std::optional<std::size_t> AesCbc::Final(std::span<char> output) {
  if (output.size() < kBlockSize) return std::nullopt;
  int written = 0;
  if (EVP_CipherFinal_ex(static_cast<EVP_CIPHER_CTX*>(mContext.get()), reinterpret_cast<unsigned char*>(output.data()),
                         &written) != 1) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(written);
}

}  // namespace engine
