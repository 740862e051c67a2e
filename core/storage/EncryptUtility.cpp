#include "core/storage/EncryptUtility.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/crypto/Digest.h"
#include "platform/crypto/Pbkdf1.h"
#include "platform/io/Files.h"

namespace vh {
namespace {

constexpr std::size_t kDigestSize = 32;
constexpr std::size_t kRecordHeaderSize = 16;

void PutLittleEndian(std::string& out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

std::uint64_t GetLittleEndian(std::string_view in) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[i])) << (8 * i);
  return value;
}

// Deciphers the source on demand, one chunk of it at a time.
class DecipherReader {
 public:
  DecipherReader(std::istream& source, engine::AesCbc& cipher)
      : mSource(source),
        mCipher(cipher),
        mChunk(EncryptUtility::BUFFER_SIZE),
        mPending(EncryptUtility::BUFFER_SIZE + 2 * engine::AesCbc::kBlockSize) {}

  // Up to `count` deciphered bytes, valid until the next call; empty once the data has ended.
  std::string_view ReadSome(std::size_t count) {
    while (mOffset == mPendingSize && !mEnded) Refill();
    std::size_t available = std::min(count, mPendingSize - mOffset);
    std::string_view out(mPending.data() + mOffset, available);
    mOffset += available;
    return out;
  }

  // Exactly `count` bytes, or fewer when the data ends first.
  std::string ReadExact(std::size_t count) {
    std::string out;
    while (out.size() < count) {
      std::string_view piece = ReadSome(count - out.size());
      if (piece.empty()) break;
      out.append(piece);
    }
    return out;
  }

  // True once the whole source is consumed, its padding verified and no byte is left over.
  bool AtCleanEnd() { return ReadSome(1).empty() && !mFailed; }

 private:
  void Refill() {
    mPendingSize = 0;
    mOffset = 0;
    mSource.read(mChunk.data(), static_cast<std::streamsize>(mChunk.size()));
    auto got = static_cast<std::size_t>(mSource.gcount());
    if (mSource.bad()) return Fail();
    std::optional<std::size_t> produced = mCipher.Update(std::string_view(mChunk.data(), got), mPending);
    if (!produced) return Fail();
    mPendingSize = *produced;
    if (got < mChunk.size()) {
      mEnded = true;
      std::optional<std::size_t> last = mCipher.Final(std::span<char>(mPending).subspan(mPendingSize));
      if (!last) return Fail();
      mPendingSize += *last;
    }
  }
  void Fail() {
    mFailed = true;
    mEnded = true;
    mPendingSize = 0;
    mOffset = 0;
  }

  std::istream& mSource;
  engine::AesCbc& mCipher;
  std::vector<char> mChunk;
  // Room for one deciphered chunk plus the block held back from the previous one and the last.
  std::vector<char> mPending;
  std::size_t mPendingSize = 0;
  std::size_t mOffset = 0;
  bool mEnded = false;
  bool mFailed = false;
};

bool ReadExact(std::istream& source, std::uint8_t* out, std::size_t count) {
  source.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
  return static_cast<std::size_t>(source.gcount()) == count;
}

}  // namespace

std::optional<engine::AesCbc> EncryptUtility::CreateRijndael(std::string_view password, const Salt& salt,
                                                             const Iv& iv, engine::AesCbc::Direction direction) {
  auto key = engine::Pbkdf1::DeriveSha256(
      password, std::string_view(reinterpret_cast<const char*>(salt.data()), salt.size()));
  if (!key) return std::nullopt;
  return engine::AesCbc::Create(direction, *key, iv);
}

bool EncryptUtility::CheckByteArrays(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool EncryptUtility::SHA_Encrypt(std::istream& source, std::ostream& destination, std::string_view password) {
  Iv iv;
  Salt salt;
  if (!GenerateRandomBytes(iv) || !GenerateRandomBytes(salt)) return false;
  return SHA_Encrypt(source, destination, password, iv, salt);
}

bool EncryptUtility::SHA_Encrypt(std::istream& source, std::ostream& destination, std::string_view password,
                                 const Iv& iv, const Salt& salt) {
  std::streampos start = source.tellg();
  source.seekg(0, std::ios::end);
  std::streampos end = source.tellg();
  source.seekg(start);
  if (start < 0 || end < start || !source) return false;
  auto length = static_cast<std::int64_t>(end - start);

  auto cipher = CreateRijndael(password, salt, iv, engine::AesCbc::Direction::Encrypt);
  auto hash = engine::Digest::Create(engine::Digest::Algorithm::Sha256);
  if (!cipher || !hash) return false;

  destination.write(reinterpret_cast<const char*>(iv.data()), iv.size());
  destination.write(reinterpret_cast<const char*>(salt.data()), salt.size());

  std::string header;
  PutLittleEndian(header, static_cast<std::uint64_t>(length));
  PutLittleEndian(header, FC_TAG);
  std::vector<char> in(BUFFER_SIZE);
  std::vector<char> out(BUFFER_SIZE + engine::AesCbc::kBlockSize);
  auto emit = [&destination, &out](std::optional<std::size_t> produced) {
    if (!produced) return false;
    destination.write(out.data(), static_cast<std::streamsize>(*produced));
    return static_cast<bool>(destination);
  };
  if (!emit(cipher->Update(header, out))) return false;

  std::int64_t written = 0;
  while (true) {
    source.read(in.data(), static_cast<std::streamsize>(in.size()));
    auto got = static_cast<std::size_t>(source.gcount());
    if (source.bad()) return false;
    if (got == 0) break;
    std::string_view chunk(in.data(), got);
    if (!hash->Update(chunk) || !emit(cipher->Update(chunk, out))) return false;
    written += static_cast<std::int64_t>(got);
  }
  // The length went into the header up front; a source that changed meanwhile is a failure.
  if (written != length) return false;
  std::optional<std::string> digest = hash->Final();
  if (!digest || !emit(cipher->Update(*digest, out)) || !emit(cipher->Final(out))) return false;
  destination.flush();
  return static_cast<bool>(destination);
}

EncryptUtility::Error EncryptUtility::SHA_Dencrypt(std::istream& source, std::ostream& destination,
                                                   std::string_view password) {
  Iv iv;
  Salt salt;
  if (!ReadExact(source, iv.data(), iv.size()) || !ReadExact(source, salt.data(), salt.size())) {
    return Error::InvalidFile;
  }
  auto cipher = CreateRijndael(password, salt, iv, engine::AesCbc::Direction::Decrypt);
  auto hash = engine::Digest::Create(engine::Digest::Algorithm::Sha256);
  if (!cipher || !hash) return Error::InvalidFile;

  DecipherReader reader(source, *cipher);
  std::string header = reader.ReadExact(kRecordHeaderSize);
  if (header.size() != kRecordHeaderSize) return Error::InvalidFile;
  auto storedLength = static_cast<std::int64_t>(GetLittleEndian(header));
  if (GetLittleEndian(std::string_view(header).substr(8)) != FC_TAG) return Error::InvalidFile;
  // A negative length can only come from damage; over an empty payload the digest would agree.
  if (storedLength < 0) return Error::InvalidFile;

  // The stored length only bounds the loop; memory stays one chunk whatever it claims.
  std::int64_t total = 0;
  while (total < storedLength) {
    auto want = static_cast<std::size_t>(std::min<std::int64_t>(storedLength - total, BUFFER_SIZE));
    std::string_view piece = reader.ReadSome(want);
    if (piece.empty()) return Error::InvalidFile;  // the data ended before the stored length
    destination.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    if (!destination || !hash->Update(piece)) return Error::InvalidFile;
    total += static_cast<std::int64_t>(piece.size());
  }
  destination.flush();

  std::optional<std::string> computed = hash->Final();
  std::string stored = reader.ReadExact(kDigestSize);
  if (!computed || !CheckByteArrays(stored, *computed)) return Error::InvalidFile;
  if (!reader.AtCleanEnd()) return Error::InvalidFile;
  return Error::OK;
}

bool EncryptUtility::SHA_Encrypt(const std::filesystem::path& input, const std::filesystem::path& output,
                                 std::string_view password) {
  std::ifstream in(input, std::ios::binary);
  if (!in) return false;
  std::ostringstream sealed;
  return SHA_Encrypt(in, sealed, password) && engine::files::WriteAtomic(output, sealed.view());
}

EncryptUtility::Error EncryptUtility::SHA_Dencrypt(const std::filesystem::path& input,
                                                   const std::filesystem::path& output, std::string_view password) {
  std::ifstream in(input, std::ios::binary);
  if (!in) return Error::InvalidFile;
  std::ostringstream opened;
  Error result = SHA_Dencrypt(in, opened, password);
  if (result == Error::OK && !engine::files::WriteAtomic(output, opened.view())) return Error::InvalidFile;
  return result;
}

std::string_view ErrorName(EncryptUtility::Error error) {
  switch (error) {
    case EncryptUtility::Error::OK:
      return "OK";
    case EncryptUtility::Error::InvalidFile:
      return "InvalidFile";
    case EncryptUtility::Error::InvalidSize:
      return "InvalidSize";
  }
  return "InvalidFile";
}

}  // namespace vh
