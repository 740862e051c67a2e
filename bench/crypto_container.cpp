// Sealing and opening a 1 MiB container against its raw peer in the same run: one bare
// AES-256-CBC pass and one SHA-256 pass over the same bytes plus the 1000-round key derivation
// the format requires, straight on the library. The "ratio" counter is container time over raw
// time. The in-place forms (what the stores use: one buffer, deciphered and digested where it
// lies) aim at <= 1.1; the stream forms copy every chunk through the streams and show what that
// costs. BM_DeriveKey shows the derivation's share.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <chrono>
#include <cstring>
#include <sstream>
#include <string>

#include "core/storage/EncryptUtility.h"
#include "platform/crypto/Pbkdf1.h"

namespace {

constexpr std::size_t kPayloadSize = 1 << 20;
constexpr const char* kPassword = "bench password";

// A destination with room for the whole output, as the bare path has, so that neither side
// pays for growing a buffer.
std::ostringstream PresizedDestination(std::size_t size) {
  std::string buffer;
  buffer.reserve(size);
  return std::ostringstream(std::move(buffer));
}

const std::string& Payload() {
  static const std::string payload = [] {
    std::string bytes(kPayloadSize, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 2654435761u >> 24);
    return bytes;
  }();
  return payload;
}

// PBKDF1 over SHA-256 as the format derives its key, straight on the library.
void RawDerive(unsigned char (&key)[SHA256_DIGEST_LENGTH]) {
  static const unsigned char salt[16] = {3};
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  EVP_DigestInit_ex(md, EVP_sha256(), nullptr);
  EVP_DigestUpdate(md, kPassword, std::strlen(kPassword));
  EVP_DigestUpdate(md, salt, sizeof salt);
  EVP_DigestFinal_ex(md, key, nullptr);
  for (int i = 1; i < 1000; ++i) {
    EVP_DigestInit_ex(md, EVP_sha256(), nullptr);
    EVP_DigestUpdate(md, key, SHA256_DIGEST_LENGTH);
    EVP_DigestFinal_ex(md, key, nullptr);
  }
  EVP_MD_CTX_free(md);
}

// The floor: the key derivation, one cipher pass and one digest pass over the payload.
double BareSeconds(bool encrypt, const std::string& input) {
  static const unsigned char iv[16] = {2};
  std::string out(input.size() + 16, '\0');
  auto start = std::chrono::steady_clock::now();
  unsigned char key[SHA256_DIGEST_LENGTH];
  RawDerive(key);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv, encrypt ? 1 : 0);
  int n1 = 0;
  int n2 = 0;
  EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n1,
                   reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
  EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2);
  EVP_CIPHER_CTX_free(ctx);
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(encrypt ? input.data() : out.data()), kPayloadSize, digest);
  benchmark::DoNotOptimize(out.data());
  benchmark::DoNotOptimize(digest);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Step>
void RunAgainstBare(benchmark::State& state, bool encrypt, const std::string& bareInput, Step step) {
  double container = 0;
  double bare = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    step();
    container += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    bare += BareSeconds(encrypt, bareInput);
    state.ResumeTiming();
  }
  state.counters["ratio"] = bare > 0 ? container / bare : 0;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kPayloadSize));
}

void BM_SealContainer(benchmark::State& state) {
  std::istringstream in(Payload());
  RunAgainstBare(state, true, Payload(), [&in] {
    in.clear();
    in.seekg(0);  // callers rewind the source
    std::ostringstream out = PresizedDestination(kPayloadSize + 128);
    benchmark::DoNotOptimize(vh::EncryptUtility::SHA_Encrypt(in, out, kPassword));
  });
}
BENCHMARK(BM_SealContainer)->Unit(benchmark::kMillisecond);

void BM_OpenContainer(benchmark::State& state) {
  std::istringstream source(Payload());
  std::ostringstream sealedStream;
  vh::EncryptUtility::SHA_Encrypt(source, sealedStream, kPassword);
  const std::string sealed = sealedStream.str();
  // The bare decipher runs over a well-formed ciphertext of the same size.
  std::string bareCipher(kPayloadSize + 16, '\0');
  {
    static const unsigned char key[32] = {1};
    static const unsigned char iv[16] = {2};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n1 = 0;
    int n2 = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv);
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(bareCipher.data()), &n1,
                      reinterpret_cast<const unsigned char*>(Payload().data()), static_cast<int>(kPayloadSize));
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(bareCipher.data()) + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    bareCipher.resize(static_cast<std::size_t>(n1 + n2));
  }
  std::istringstream in(sealed);
  RunAgainstBare(state, false, bareCipher, [&in] {
    in.clear();
    in.seekg(0);
    std::ostringstream out = PresizedDestination(kPayloadSize);
    benchmark::DoNotOptimize(vh::EncryptUtility::SHA_Dencrypt(in, out, kPassword));
  });
}
BENCHMARK(BM_OpenContainer)->Unit(benchmark::kMillisecond);

void BM_SealContainerInPlace(benchmark::State& state) {
  std::string container;
  container.reserve(kPayloadSize + 128);
  RunAgainstBare(state, true, Payload(), [&container] {
    benchmark::DoNotOptimize(vh::EncryptUtility::SealBuffer(Payload(), container, kPassword));
  });
}
BENCHMARK(BM_SealContainerInPlace)->Unit(benchmark::kMillisecond);

void BM_OpenContainerInPlace(benchmark::State& state) {
  std::string sealed;
  vh::EncryptUtility::SealBuffer(Payload(), sealed, kPassword);
  std::string bareCipher;
  vh::EncryptUtility::SealBuffer(Payload(), bareCipher, kPassword);
  bareCipher.erase(0, 32 + 16);  // a ciphertext of the payload's size for the raw pass
  bareCipher.resize(kPayloadSize + 16);
  std::string container = sealed;
  double container_seconds = 0;
  double bare = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::string_view payload;
    benchmark::DoNotOptimize(vh::EncryptUtility::OpenBuffer(container, kPassword, payload));
    benchmark::DoNotOptimize(payload.data());
    container_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    bare += BareSeconds(false, bareCipher);
    std::memcpy(container.data(), sealed.data(), sealed.size());  // deciphered in place: seal it again
    state.ResumeTiming();
  }
  state.counters["ratio"] = bare > 0 ? container_seconds / bare : 0;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kPayloadSize));
}
BENCHMARK(BM_OpenContainerInPlace)->Unit(benchmark::kMillisecond);

void BM_DeriveKey(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::Pbkdf1::DeriveSha256(kPassword, "0123456789abcdef"));
}
BENCHMARK(BM_DeriveKey)->Unit(benchmark::kMillisecond);

}  // namespace
