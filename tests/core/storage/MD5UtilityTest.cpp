/*
 * Compares the file digests of MD5Utility with OpenSSL's one-shot functions over the same bytes in
 * memory. The fast forms hash a small file whole and only a sample of a large one, so Sampled
 * picks the same bytes for the reference. The fixture writes each input into its scratch folder,
 * and failures are checked through the captured log.
 */
#include "core/storage/MD5Utility.h"

#include <gtest/gtest.h>
#include <openssl/md5.h>
#include <openssl/sha.h>

#include "platform/crypto/HexText.h"
#include "platform/io/Files.h"
#include "StorageTestSupport.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"  // the one-shot MD5() is an independent reference

namespace {

using vh::MD5Utility;

// A linear congruential generator with a fixed seed, so the content is the same on every run. The
// top byte is used because the low bits of such a generator repeat after few steps.
std::string Content(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t state = 12345;
  for (auto& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

std::string ReferenceMd5(const std::string& bytes) {
  unsigned char digest[MD5_DIGEST_LENGTH];
  MD5(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  return engine::HexText(std::string_view(reinterpret_cast<const char*>(digest), sizeof(digest)));
}

std::string ReferenceSha1(const std::string& bytes) {
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  return engine::HexText(std::string_view(reinterpret_cast<const char*>(digest), sizeof(digest)));
}

// The bytes at offsets 0, skip + 1, 2 * (skip + 1), ...
std::string Sampled(const std::string& bytes, int skip) {
  std::string picked;
  // With skip 1 this takes offsets 0, 2, 4; with skip 0 it takes every byte.
  for (std::size_t at = 0; at < bytes.size(); at += static_cast<std::size_t>(skip) + 1) picked.push_back(bytes[at]);
  return picked;
}

class MD5UtilityTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    auto path = folder.Path() / name;
    EXPECT_TRUE(engine::files::WriteAtomic(path, bytes));
    return path;
  }
  storagetest::ScratchFolder folder;
};

TEST_F(MD5UtilityTest, FastDigestHashesWholeUpToTheLimitAndSamplesBeyond) {
  // This is one byte below 3 MiB (3 * 1024 * 1024 = 3145728). At exactly 3 MiB the fast forms
  // already sample.
  std::string atLimit = Content(3145727);
  std::string overLimit = Content(3145728);
  auto small = Write("limit.bin", atLimit);
  auto large = Write("over.bin", overLimit);

  EXPECT_EQ(MD5Utility::GetFastMD5HashFromFile(small, 200).value(), ReferenceMd5(atLimit));
  EXPECT_EQ(MD5Utility::GetFastSHA1HashFromFile(small, 200).value(), ReferenceSha1(atLimit));
  // Skip 0 must equal the whole-file digest, and 5000000 is larger than the file, so only its
  // first byte is hashed.
  for (int skip : {0, 1, 200, 5000000}) {
    EXPECT_EQ(MD5Utility::GetFastMD5HashFromFile(large, skip).value(), ReferenceMd5(Sampled(overLimit, skip))) << skip;
  }
  EXPECT_EQ(Sampled(overLimit, 200).size(), 15651u);  // ceil(3145728 / 201)
  EXPECT_EQ(MD5Utility::GetFastSHA1HashFromFile(large, 200).value(), ReferenceSha1(Sampled(overLimit, 200)));
  EXPECT_EQ(MD5Utility::GetMD5HashFromFile(large).value(), ReferenceMd5(overLimit));
}

TEST_F(MD5UtilityTest, WholeFileDigestsAreLowerCaseHex) {
  auto path = Write("abc.txt", "abc");
  EXPECT_EQ(MD5Utility::GetMD5HashFromFile(path).value(), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(MD5Utility::GetSHA1FromFile(path).value(), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // An empty file is valid input and gives the digest of no bytes, not a failure.
  EXPECT_EQ(MD5Utility::GetFastMD5HashFromFile(Write("empty", ""), 200).value(), ReferenceMd5(""));
}

TEST_F(MD5UtilityTest, FailuresAreLoggedWithTheOperationsPrefix) {
  storagetest::ScopedLogCapture log;
  auto missing = folder.Path() / "missing.bin";
  EXPECT_FALSE(MD5Utility::GetMD5HashFromFile(missing));
  EXPECT_FALSE(MD5Utility::GetSHA1FromFile(missing));
  EXPECT_FALSE(MD5Utility::GetFastMD5HashFromFile(missing, 200));
  EXPECT_FALSE(MD5Utility::GetFastSHA1HashFromFile(missing, 200));
  // The file is readable here, so the failure comes from the skip alone; -1 would give a step of 0
  // that never moves on.
  EXPECT_FALSE(MD5Utility::GetFastMD5HashFromFile(Write("x", "x"), -1));
  // Each failed call logs exactly one error. The check is fatal because the lines below index the
  // list in call order.
  ASSERT_EQ(log.Log().errors.size(), 5u);
  EXPECT_TRUE(log.Log().errors[0].starts_with("GetMD5HashFromFile() fail,error:"));
  EXPECT_TRUE(log.Log().errors[1].starts_with("GetSHA1FromFile() fail,error:"));
  EXPECT_TRUE(log.Log().errors[2].starts_with("GetFastMD5HashFromFile() fail,error:"));
  EXPECT_TRUE(log.Log().errors[3].starts_with("GetFastSHA1HashFromFile() fail,error:"));
  EXPECT_TRUE(log.Log().errors[4].starts_with("GetFastMD5HashFromFile() fail,error:"));
}

}  // namespace
