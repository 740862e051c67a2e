/*
 * Checks the encrypted container of EncryptUtility from several sides: round trips, exact sizes,
 * fixed bytes, wrong passwords and damaged input. Seal and Open wrap the stream forms, and the
 * tests compare them with the in-place forms, which must give the same bytes. IndependentContainer
 * builds the same file straight from OpenSSL calls, so an error shared by sealing and opening
 * would still show. Damage cases are listed once and run against both ways of opening.
 */
#include "core/storage/EncryptUtility.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <chrono>
#include <functional>
#include <vector>
#include <sstream>

#include "platform/crypto/HexText.h"
#include "platform/io/Files.h"
#include "StorageTestSupport.h"

namespace {

using vh::EncryptUtility;
using Error = EncryptUtility::Error;

constexpr const char* kPassword = "store password";

// The factor 131 is odd, so the pattern runs through all 256 byte values before it repeats: 7,
// 138, 13 and so on. The content is the same on every run.
std::string Payload(std::size_t size) {
  std::string payload(size, '\0');
  for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<char>((i * 131 + 7) & 0xFF);
  return payload;
}

// No IV or salt is passed here, so two calls with equal arguments give different containers.
std::string Seal(const std::string& payload, const char* password = kPassword) {
  std::istringstream in(payload);
  std::ostringstream out;
  EXPECT_TRUE(EncryptUtility::SHA_Encrypt(in, out, password));
  return out.str();
}

// Keeps the output next to the result, so a test can also look at what was written before an open
// failed.
struct Opened {
  Error result;
  std::string payload;
};

Opened Open(const std::string& container, const char* password = kPassword) {
  std::istringstream in(container);
  std::ostringstream out;
  Error result = EncryptUtility::SHA_Dencrypt(in, out, password);
  return {result, out.str()};
}

// The 32 bytes in front are IV and salt. The encrypted record adds 48 bytes to the payload (length
// 8, marker 8, digest 32), and the padding always adds 1 to 16 more. A payload of 15 gives 63 / 16
// + 1 = 4 blocks, so 96 bytes; one of 16 gives 64 / 16 + 1 = 5 blocks, so 112.
std::size_t ExpectedFileSize(std::size_t length) { return 32 + 16 * ((length + 48) / 16 + 1); }

TEST(EncryptUtility, RoundTripsAtChunkBoundariesWithExactFileSizes) {
  for (std::size_t size : {0u, 1u, 15u, 16u, 131072u, 131073u}) {
    std::string payload = Payload(size);
    std::string container = Seal(payload);
    EXPECT_EQ(container.size(), ExpectedFileSize(size)) << size;
    Opened opened = Open(container);
    EXPECT_EQ(opened.result, Error::OK) << size;
    EXPECT_EQ(opened.payload, payload) << size;
  }
  // Literal sizes keep the formula above honest, as it could otherwise be wrong in the same way as
  // the code.
  EXPECT_EQ(Seal("").size(), 96u);
  EXPECT_EQ(Seal(Payload(15)).size(), 96u);
  EXPECT_EQ(Seal(Payload(16)).size(), 112u);
}

// Expected bytes computed without the code under test: PBKDF1 by hand over OpenSSL's SHA-256,
// then the inner record enciphered with EVP.
std::string IndependentContainer(const std::string& password, const EncryptUtility::Iv& iv,
                                 const EncryptUtility::Salt& salt, const std::string& payload, std::string& keyOut) {
  unsigned char block[SHA256_DIGEST_LENGTH];
  std::string first = password + std::string(salt.begin(), salt.end());
  SHA256(reinterpret_cast<const unsigned char*>(first.data()), first.size(), block);
  // Counting from 1 is right, because the hash over password and salt was the first round; 999
  // more make 1000.
  for (int i = 1; i < 1000; ++i) SHA256(block, sizeof(block), block);
  keyOut.assign(reinterpret_cast<const char*>(block), sizeof(block));

  std::string record;
  // Writes the low byte first whatever the machine's byte order, so 14 becomes 0E followed by
  // seven zero bytes.
  auto putLe = [&record](std::uint64_t v) {
    for (int i = 0; i < 8; ++i) record.push_back(static_cast<char>(v >> (8 * i)));
  };
  putLe(payload.size());
  putLe(EncryptUtility::FC_TAG);
  record += payload;
  unsigned char digest[SHA256_DIGEST_LENGTH];
  // The digest covers the payload only. Length and marker lie outside it and need checks of their
  // own when a container is opened.
  SHA256(reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), digest);
  record.append(reinterpret_cast<const char*>(digest), sizeof(digest));

  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // CBC padding can add up to one whole block, so the buffer has 16 spare bytes and is cut to the
  // real size below.
  std::string cipher(record.size() + 16, '\0');
  int n1 = 0;
  int n2 = 0;
  EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, block, iv.data());
  EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(cipher.data()), &n1,
                    reinterpret_cast<const unsigned char*>(record.data()), static_cast<int>(record.size()));
  // The final call writes the padded last block behind the n1 bytes already there. Without it the
  // record's end would be missing.
  EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(cipher.data()) + n1, &n2);
  EVP_CIPHER_CTX_free(ctx);
  cipher.resize(static_cast<std::size_t>(n1 + n2));
  return std::string(iv.begin(), iv.end()) + std::string(salt.begin(), salt.end()) + cipher;
}

TEST(EncryptUtility, GoldenContainerPinsKeyDerivationAndLayout) {
  EncryptUtility::Iv iv;
  EncryptUtility::Salt salt;
  for (int i = 0; i < 16; ++i) {
    // The IV becomes 00 to 0f and the salt 10 to 1f, which makes both easy to find at the start of
    // the expected file. Passing them in is what makes the output repeatable.
    iv[i] = static_cast<std::uint8_t>(i);
    salt[i] = static_cast<std::uint8_t>(0x10 + i);
  }
  const std::string password = "golden-password";
  const std::string payload = "golden payload";
  std::istringstream in(payload);
  std::ostringstream out;
  ASSERT_TRUE(EncryptUtility::SHA_Encrypt(in, out, password, iv, salt));

  std::string key;
  EXPECT_EQ(out.str(), IndependentContainer(password, iv, salt, payload, key));
  // Fixed values from a separate implementation: the derived key and the whole file.
  EXPECT_EQ(engine::HexText(key), "0a9a7544ffa1f3797a13199baeace30f6ab4ec0328f1b59d589dd7214e5e94f7");
  EXPECT_EQ(engine::HexText(out.str()),
            "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f145eb4e83c67b9f025c13c92b79f911284dc55"
            "b46a8fe1f946424a64993df079ed44904d68e1fdfadf351860839fe24c00a087bb27506899466f7da39be085f5");
  EXPECT_EQ(Open(out.str(), "golden-password").payload, payload);
}

TEST(EncryptUtility, SamePayloadTwiceGivesDifferentFilesThatBothOpen) {
  std::string payload = Payload(100);
  std::string first = Seal(payload);
  std::string second = Seal(payload);
  EXPECT_NE(first, second);
  // The first 32 bytes are IV and salt, so this shows that the difference starts there and not
  // only in the encrypted part.
  EXPECT_NE(first.substr(0, 32), second.substr(0, 32));
  EXPECT_EQ(Open(first).payload, payload);
  EXPECT_EQ(Open(second).payload, payload);
}

TEST(EncryptUtility, WrongPasswordIsInvalidFile) {
  for (std::size_t size : {0u, 16u, 5000u}) {
    std::string container = Seal(Payload(size));
    // Besides the empty password these are near misses: one letter in another case, and one
    // trailing space.
    for (const char* password : {"", "store passworD", "store password "}) {
      EXPECT_EQ(Open(container, password).result, Error::InvalidFile) << size << " '" << password << "'";
    }
  }
}

// One way to spoil a container. The name becomes part of the test's name, so it may hold only
// characters that GoogleTest accepts there, and apply edits the bytes in place.
struct Damage {
  const char* name;
  std::function<void(std::string&)> apply;
};

// Works on its own copy, so the caller's container stays whole. The XOR turns over exactly the
// bits set in mask.
std::string FlipBit(std::string bytes, std::size_t at, unsigned char mask) {
  bytes[at] = static_cast<char>(bytes[at] ^ mask);
  return bytes;
}

class DamagedContainer : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedContainer, IsInvalidFilePromptlyAndWithoutThrowing) {
  std::string container = Seal(Payload(1000));
  GetParam().apply(container);
  auto start = std::chrono::steady_clock::now();
  // Starts as OK so that an open that throws leaves a value the next check rejects.
  Opened opened{Error::OK, {}};
  EXPECT_NO_THROW(opened = Open(container));
  EXPECT_EQ(opened.result, Error::InvalidFile);
  // The stream form may have written payload before the damage shows, but at most one buffer more
  // than the true 1000 bytes.
  EXPECT_LE(opened.payload.size(), 1000u + EncryptUtility::BUFFER_SIZE);
  // A claimed length in the exabytes must not be chased (or allocated).
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// In CBC a flipped IV bit flips the same bit of the first decrypted block and nothing else. Bytes
// 0 to 7 there are the length and 8 to 15 the marker. The length 1000 is even, so flipping bit 0
// gives 1001; mask 0x40 in byte 7 adds 2^62 and 0x80 sets the sign bit. The payload digest can't
// notice these. The whole container is 1088 bytes, 32 in front and 66 blocks, and byte 20 lies in
// the salt.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedContainer,
    ::testing::Values(
        Damage{"Empty", [](std::string& c) { c.clear(); }},
        Damage{"ThirtyOneBytes", [](std::string& c) { c.resize(31); }},
        Damage{"OnlyIvAndSalt", [](std::string& c) { c.resize(32); }},
        Damage{"CutInFirstBlock", [](std::string& c) { c.resize(40); }},
        Damage{"CutByOneByte", [](std::string& c) { c.pop_back(); }},
        Damage{"CutByOneBlock", [](std::string& c) { c.resize(c.size() - 16); }},
        Damage{"CutInPayload", [](std::string& c) { c.resize(600); }},
        Damage{"ExtraBlockAppended", [](std::string& c) { c.append(16, 'x'); }},
        Damage{"IvBitMakesLengthOneMore", [](std::string& c) { c = FlipBit(c, 0, 0x01); }},
        Damage{"IvBitMakesLengthHuge", [](std::string& c) { c = FlipBit(c, 7, 0x40); }},
        Damage{"IvBitMakesLengthNegative", [](std::string& c) { c = FlipBit(c, 7, 0x80); }},
        Damage{"IvBitChangesMarker", [](std::string& c) { c = FlipBit(c, 8, 0x01); }},
        Damage{"SaltBit", [](std::string& c) { c = FlipBit(c, 20, 0x01); }},
        Damage{"PayloadBit", [](std::string& c) { c = FlipBit(c, 500, 0x10); }},
        Damage{"LastBlockBit", [](std::string& c) { c = FlipBit(c, c.size() - 1, 0x01); }},
        Damage{"LastBlockFirstByte", [](std::string& c) { c = FlipBit(c, c.size() - 16, 0x80); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// The in-place form must refuse everything the stream form refuses.
TEST_P(DamagedContainer, IsInvalidFileInPlaceToo) {
  std::string container = Seal(Payload(1000));
  GetParam().apply(container);
  // Both outputs start with values a refused open must change: the view has to end up empty and
  // the reason set.
  std::string_view payload = "unset";
  EncryptUtility::Failure failure = EncryptUtility::Failure::None;
  EXPECT_EQ(EncryptUtility::OpenBuffer(container, kPassword, payload, failure), Error::InvalidFile);
  EXPECT_NE(failure, EncryptUtility::Failure::None);
  EXPECT_TRUE(payload.empty());
}

TEST(EncryptUtility, InPlaceFormsWriteAndReadTheStreamFormsBytes) {
  EncryptUtility::Iv iv;
  EncryptUtility::Salt salt;
  for (int i = 0; i < 16; ++i) {
    iv[i] = static_cast<std::uint8_t>(0xA0 + i);
    salt[i] = static_cast<std::uint8_t>(3 * i);
  }
  // The sizes lie around the 16-byte block and around larger powers of two. With the 16 bytes of
  // length and marker in front, a payload of 65520 makes exactly 65536.
  for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 65519u, 65520u, 65536u, 131072u, 131073u, 300001u}) {
    std::string payload = Payload(size);
    std::istringstream in(payload);
    std::ostringstream streamed;
    ASSERT_TRUE(EncryptUtility::SHA_Encrypt(in, streamed, kPassword, iv, salt));
    std::string sealed;
    ASSERT_TRUE(EncryptUtility::SealBuffer(payload, sealed, kPassword, iv, salt));
    EXPECT_EQ(sealed, streamed.str()) << size;

    // The payload comes back as a view, which owns nothing, so the container is a named string
    // that lives until the comparison is done.
    std::string container = streamed.str();
    std::string_view opened;
    EXPECT_EQ(EncryptUtility::OpenBuffer(container, kPassword, opened), Error::OK) << size;
    EXPECT_EQ(opened, payload) << size;
    std::string again;
    // Without a given IV and salt the bytes can't be compared, so the stream form opens the result
    // instead.
    ASSERT_TRUE(EncryptUtility::SealBuffer(payload, again, kPassword));
    EXPECT_EQ(Open(again).payload, payload) << size;
  }
}

TEST(EncryptUtility, InPlaceOpenTellsWhyItFailed) {
  std::string sealed = Seal(Payload(1000));
  struct Case {
    const char* name;
    std::string container;
    const char* password;
    EncryptUtility::Failure failure;
  };
  // The smallest container has 96 bytes, so 95 is too short to hold one. Taking off a whole block
  // keeps the size a multiple of 16, yet it must still count as Truncated, while an added block
  // counts as Damaged.
  const std::vector<Case> cases = {
      {"wrong password", sealed, "other", EncryptUtility::Failure::WrongPassword},
      {"cut by a block", sealed.substr(0, sealed.size() - 16), kPassword, EncryptUtility::Failure::Truncated},
      {"cut by a byte", sealed.substr(0, sealed.size() - 1), kPassword, EncryptUtility::Failure::Truncated},
      {"shorter than any container", sealed.substr(0, 95), kPassword, EncryptUtility::Failure::Truncated},
      {"payload bit", FlipBit(sealed, 500, 0x10), kPassword, EncryptUtility::Failure::Damaged},
      {"block appended", sealed + std::string(16, 'x'), kPassword, EncryptUtility::Failure::Damaged},
  };
  // Taken by copy, so the in-place open works on bytes of its own and not on the const list.
  for (Case c : cases) {
    std::string_view payload;
    EncryptUtility::Failure failure = EncryptUtility::Failure::None;
    EXPECT_EQ(EncryptUtility::OpenBuffer(c.container, c.password, payload, failure), Error::InvalidFile) << c.name;
    EXPECT_EQ(failure, c.failure) << c.name;
  }
}

TEST(EncryptUtility, NegativeLengthOverEmptyPayloadIsInvalidFile) {
  // With an empty payload the digest still matches, so only the length check can catch this.
  EXPECT_EQ(Open(FlipBit(Seal(""), 7, 0x80)).result, Error::InvalidFile);
}

TEST(EncryptUtility, FileFormsRoundTripAndReportDamage) {
  storagetest::ScratchFolder folder;
  auto plain = folder.Path() / "plain.bin";
  auto sealed = folder.Path() / "sealed.bin";
  auto opened = folder.Path() / "opened.bin";
  std::string payload = Payload(200000);
  ASSERT_TRUE(engine::files::WriteAtomic(plain, payload));
  ASSERT_TRUE(EncryptUtility::SHA_Encrypt(plain, sealed, kPassword));
  EXPECT_EQ(std::filesystem::file_size(sealed), ExpectedFileSize(payload.size()));
  ASSERT_EQ(EncryptUtility::SHA_Dencrypt(sealed, opened, kPassword), Error::OK);
  EXPECT_EQ(engine::files::ReadAll(opened).value_or(""), payload);
  EXPECT_EQ(EncryptUtility::SHA_Dencrypt(sealed, folder.Path() / "other.bin", "other"), Error::InvalidFile);
  // A refused container must not leave an output file behind that could be taken for a result.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "other.bin"));
  // A source that doesn't exist gives the same result as a damaged one, so callers can't tell the
  // two apart by it.
  EXPECT_EQ(EncryptUtility::SHA_Dencrypt(folder.Path() / "missing", opened, kPassword), Error::InvalidFile);
}

}  // namespace

namespace {

TEST(EncryptUtility, CheckByteArraysNeedsSameLengthAndBytes) {
  EXPECT_TRUE(vh::EncryptUtility::CheckByteArrays("", ""));
  EXPECT_TRUE(vh::EncryptUtility::CheckByteArrays("digest", "digest"));
  EXPECT_FALSE(vh::EncryptUtility::CheckByteArrays("digest", "digesT"));
  // The shorter text is a prefix of the other, so comparing only the common length would wrongly
  // accept it.
  EXPECT_FALSE(vh::EncryptUtility::CheckByteArrays("digest", "diges"));
}

}  // namespace
