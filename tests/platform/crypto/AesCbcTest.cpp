#include "platform/crypto/AesCbc.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/crypto/HexText.h"
#include "platform/crypto/SecureRandom.h"

namespace {

using engine::AesCbc;

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

template <class Array>
Array ArrayFromHex(std::string_view hex) {
  std::string bytes = FromHex(hex);
  Array out{};
  std::copy(bytes.begin(), bytes.end(), out.begin());
  return out;
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt), first block.
const auto kKey = ArrayFromHex<AesCbc::Key>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const auto kIv = ArrayFromHex<AesCbc::Iv>("000102030405060708090a0b0c0d0e0f");

// Runs the cipher over the input in pieces of `step` bytes; nothing when a step fails.
std::optional<std::string> RunInPieces(AesCbc& cipher, const std::string& input, std::size_t step) {
  std::string output;
  std::vector<char> buffer(step + AesCbc::kBlockSize);
  for (std::size_t at = 0; at < input.size(); at += step) {
    auto produced = cipher.Update(std::string_view(input).substr(at, step), buffer);
    if (!produced) return std::nullopt;
    output.append(buffer.data(), *produced);
  }
  auto last = cipher.Final(buffer);
  if (!last) return std::nullopt;
  output.append(buffer.data(), *last);
  return output;
}

TEST(AesCbc, MatchesTheStandardVectorAndPadsAFullBlock) {
  auto cipher = AesCbc::Create(AesCbc::Direction::Encrypt, kKey, kIv);
  ASSERT_TRUE(cipher);
  auto out = RunInPieces(*cipher, FromHex("6bc1bee22e409f96e93d7e117393172a"), 16);
  ASSERT_TRUE(out);
  ASSERT_EQ(out->size(), 32u);  // PKCS#7 adds a whole block to block-sized input
  EXPECT_EQ(engine::HexText(out->substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
}

TEST(AesCbc, ChunkedRoundTripAndBadPaddingIsRefused) {
  std::string plain(1000, '\0');
  for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i * 7);
  auto encrypt = AesCbc::Create(AesCbc::Direction::Encrypt, kKey, kIv);
  auto sealed = RunInPieces(*encrypt, plain, 37);
  ASSERT_TRUE(sealed);
  EXPECT_EQ(sealed->size(), 1008u);

  auto decrypt = AesCbc::Create(AesCbc::Direction::Decrypt, kKey, kIv);
  EXPECT_EQ(RunInPieces(*decrypt, *sealed, 5), plain);

  // Input that is not whole blocks cannot carry valid padding.
  auto cut = AesCbc::Create(AesCbc::Direction::Decrypt, kKey, kIv);
  EXPECT_FALSE(RunInPieces(*cut, sealed->substr(0, sealed->size() - 3), 64));

  // An output buffer without room for a held-back block is refused, not overrun.
  auto tight = AesCbc::Create(AesCbc::Direction::Encrypt, kKey, kIv);
  std::vector<char> small(20);
  EXPECT_FALSE(tight->Update(plain.substr(0, 10), small));
}

TEST(SecureRandom, FillsDistinctBuffers) {
  std::array<std::uint8_t, 32> a{};
  std::array<std::uint8_t, 32> b{};
  ASSERT_TRUE(engine::SecureRandom::Fill(a));
  ASSERT_TRUE(engine::SecureRandom::Fill(b));
  EXPECT_NE(a, b);
}

}  // namespace
