// Sealing and opening a 1 MiB container against bare AES-256-CBC plus SHA-256 over the same
// bytes in the same run; the "ratio" counter is container time over bare time (goal: <= 1.2).
// The container also derives its key (1000 SHA-256 rounds), which the bare pass does not:
// BM_DeriveKey shows that share.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <chrono>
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

// The floor: one cipher pass and one digest pass over the payload, nothing else.
double BareSeconds(bool encrypt, const std::string& input) {
  static const unsigned char key[32] = {1};
  static const unsigned char iv[16] = {2};
  std::string out(input.size() + 16, '\0');
  auto start = std::chrono::steady_clock::now();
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

void BM_DeriveKey(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::Pbkdf1::DeriveSha256(kPassword, "0123456789abcdef"));
}
BENCHMARK(BM_DeriveKey)->Unit(benchmark::kMillisecond);

}  // namespace
