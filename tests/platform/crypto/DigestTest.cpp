/*
 * Compares the digests of "abc" with their published values, both in one call and fed in pieces,
 * and checks the key derivation against a hash loop written out by hand. The loop relies on the
 * same SHA-256 that the known values cover.
 */
#include "platform/crypto/Digest.h"

#include <gtest/gtest.h>

#include "platform/crypto/HexText.h"
#include "platform/crypto/Pbkdf1.h"

namespace {

using engine::Digest;

struct KnownDigest {
  Digest::Algorithm algorithm;
  const char* hex;  // of "abc"
};

class DigestVectors : public ::testing::TestWithParam<KnownDigest> {};

TEST_P(DigestVectors, OneShotAndChunkedGiveTheKnownDigest) {
  EXPECT_EQ(engine::HexText(Digest::Compute(GetParam().algorithm, "abc").value()), GetParam().hex);
  auto digest = Digest::Create(GetParam().algorithm);
  ASSERT_TRUE(digest);
  ASSERT_TRUE(digest->Update("a"));
  // An empty piece must leave the running state unchanged.
  ASSERT_TRUE(digest->Update(""));
  ASSERT_TRUE(digest->Update("bc"));
  EXPECT_EQ(engine::HexText(digest->Final().value()), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(
    Abc, DigestVectors,
    ::testing::Values(KnownDigest{Digest::Algorithm::Md5, "900150983cd24fb0d6963f7d28e17f72"},
                      KnownDigest{Digest::Algorithm::Sha1, "a9993e364706816aba3e25717850c26c9cd0d89d"},
                      KnownDigest{Digest::Algorithm::Sha256,
                                  "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}));

TEST(Pbkdf1, IteratesSha256OverPasswordAndSalt) {
  std::string block = Digest::Compute(Digest::Algorithm::Sha256, "pwsalt").value();
  // The first hash counts as iteration one, so three iterations need two more rounds here.
  for (int i = 1; i < 3; ++i) block = Digest::Compute(Digest::Algorithm::Sha256, block).value();
  auto key = engine::Pbkdf1::DeriveSha256("pw", "salt", 3);
  ASSERT_TRUE(key);
  EXPECT_EQ(std::string(key->begin(), key->end()), block);
  // Zero iterations give no key.
  EXPECT_FALSE(engine::Pbkdf1::DeriveSha256("pw", "salt", 0));
}

}  // namespace
