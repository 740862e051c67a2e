/*
 * Hashes bytes through an OpenSSL EVP context that the class holds as a void pointer, which keeps
 * OpenSSL types out of the header. Create hands out a context already started for its algorithm,
 * Update feeds it, and Final or FinalInto closes the hash. After that, Reset has to come before
 * the next Update. Failures come back as false or an empty optional.
 */
#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

namespace engine {
namespace {

// Fetched once: an implicit fetch on every init would cost more than hashing a short block.
const EVP_MD* MessageDigest(Digest::Algorithm algorithm) {
  // A fetch that fails leaves null here for the rest of the run, and Create turns that into an
  // empty optional.
  static EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  static EVP_MD* const sha1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);
  static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  switch (algorithm) {
    case Digest::Algorithm::Md5:
      return md5;
    case Digest::Algorithm::Sha1:
      return sha1;
    case Digest::Algorithm::Sha256:
      return sha256;
  }
  return nullptr;
}

}  // namespace

void Digest::ContextDeleter::operator()(void* context) const { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context)); }

std::optional<Digest> Digest::Create(Algorithm algorithm) {
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  if (context == nullptr) return std::nullopt;
  // Owned from here on, so the early return below frees the context.
  Digest digest(context);
  const EVP_MD* md = MessageDigest(algorithm);
  if (md == nullptr || EVP_DigestInit_ex2(context, md, nullptr) != 1) return std::nullopt;
  return digest;
}

std::optional<std::string> Digest::Compute(Algorithm algorithm, std::string_view data) {
  std::optional<Digest> digest = Create(algorithm);
  if (!digest || !digest->Update(data)) return std::nullopt;
  return digest->Final();
}

bool Digest::Update(std::string_view data) {
  return EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(mContext.get()), data.data(), data.size()) == 1;
}

// With a null algorithm OpenSSL restarts the context with the one it already has.
bool Digest::Reset() { return EVP_DigestInit_ex2(static_cast<EVP_MD_CTX*>(mContext.get()), nullptr, nullptr) == 1; }

std::optional<std::string> Digest::Final() {
  char out[EVP_MAX_MD_SIZE];
  std::optional<std::size_t> size = FinalInto(out);
  if (!size) return std::nullopt;
  return std::string(out, *size);
}

std::optional<std::size_t> Digest::FinalInto(std::span<char> out) {
  auto* context = static_cast<EVP_MD_CTX*>(mContext.get());
  // OpenSSL is not told how much room out has, so a short span must be refused before the call;
  // the hash is then still open and can be closed into a larger one.
  if (out.size() < static_cast<std::size_t>(EVP_MD_CTX_get_size(context))) return std::nullopt;
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(context, reinterpret_cast<unsigned char*>(out.data()), &size) != 1) return std::nullopt;
  return size;
}

}  // namespace engine
