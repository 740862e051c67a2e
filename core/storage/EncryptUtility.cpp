/*
 * Seals a payload into an encrypted container and opens it again, either over streams or in one
 * memory buffer. Both forms use one layout: IV and salt in the clear, then AES-CBC over an 8-byte
 * length, an 8-byte tag, the payload, its SHA-256 digest and the padding. CreateRijndael makes the
 * cipher for both directions from password, salt and IV. Opening follows the same order, checking
 * the tag and length before the payload and the digest after it. The path overloads collect the
 * stream result in memory and replace the output file only on success.
 */
#include "core/storage/EncryptUtility.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/crypto/Digest.h"
#include "platform/crypto/Pbkdf1.h"
#include "platform/io/Files.h"
#include "platform/text/LittleEndian.h"

namespace vh {
namespace {

constexpr std::size_t kDigestSize = 32;
// The length and the tag, 8 bytes each. Being exactly one cipher block, the header can be
// deciphered on its own.
constexpr std::size_t kRecordHeaderSize = 16;
// The in-place forms work through the buffer in steps of this many bytes (whole cipher blocks),
// so each step is digested while it is still in the cache.
constexpr std::size_t kChunkSize = 64 * 1024;

// Deciphers the source on demand, one chunk of it at a time.
class DecipherReader {
 public:
  // Keeps references only, so the source and the cipher must outlive the reader. The source has to
  // stand at the first enciphered byte, behind IV and salt.
  DecipherReader(std::istream& source, engine::AesCbc& cipher)
      : mSource(source),
        mCipher(cipher),
        mChunk(EncryptUtility::BUFFER_SIZE),
        mPending(EncryptUtility::BUFFER_SIZE + 2 * engine::AesCbc::kBlockSize) {}

  // Up to `count` deciphered bytes, valid until the next call; empty once the data has ended.
  std::string_view ReadSome(std::size_t count) {
    while (mOffset == mPendingSize && !mEnded) Refill();
    // A piece never reaches past the current chunk, so a call can give fewer bytes than asked
    // although more data follows.
    std::size_t available = std::min(count, mPendingSize - mOffset);
    std::string_view out(mPending.data() + mOffset, available);
    mOffset += available;
    return out;
  }

  // Exactly `count` bytes, or fewer when the data ends first.
  std::string ReadExact(std::size_t count) {
    std::string out;
    // Joins the pieces that ReadSome cuts at chunk borders; only an empty piece means the end.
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
  // Called only when all pending bytes have been handed out, because it overwrites them and with
  // them the view returned last.
  void Refill() {
    mPendingSize = 0;
    mOffset = 0;
    mSource.read(mChunk.data(), static_cast<std::streamsize>(mChunk.size()));
    auto got = static_cast<std::size_t>(mSource.gcount());
    if (mSource.bad()) return Fail();
    std::optional<std::size_t> produced = mCipher.Update(std::string_view(mChunk.data(), got), mPending);
    if (!produced) return Fail();
    mPendingSize = *produced;
    // read stops short only at the end of the source. If the source ends exactly on a chunk
    // border, the next read gets 0 bytes and the closing step still runs.
    if (got < mChunk.size()) {
      mEnded = true;
      // The closing bytes go directly behind those Update just produced, so both are handed out as
      // one run.
      std::optional<std::size_t> last = mCipher.Final(std::span<char>(mPending).subspan(mPendingSize));
      if (!last) return Fail();
      mPendingSize += *last;
    }
  }
  void Fail() {
    // ReadSome gives an empty view after a failure and after a proper end alike; this flag lets
    // AtCleanEnd tell them apart. Setting mEnded as well stops the refill loop, and the zero size
    // drops bytes not yet handed out.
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
  // The bytes from mOffset up to mPendingSize are deciphered but not handed out yet; equal values
  // mean a refill is due.
  std::size_t mPendingSize = 0;
  std::size_t mOffset = 0;
  bool mEnded = false;
  bool mFailed = false;
};

bool ReadExact(std::istream& source, std::uint8_t* out, std::size_t count) {
  source.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
  // A source that ends early gives false, with out filled only in part.
  return static_cast<std::size_t>(source.gcount()) == count;
}

}  // namespace

std::optional<engine::AesCbc> EncryptUtility::CreateRijndael(std::string_view password, const Salt& salt,
                                                             const Iv& iv, engine::AesCbc::Direction direction,
                                                             engine::AesCbc::Padding padding) {
  // The key depends on both password and salt, so opening needs the very salt used for sealing.
  // The cipher carries its chaining state from call to call, so each container needs a new one.
  auto key = engine::Pbkdf1::DeriveSha256(
      password, std::string_view(reinterpret_cast<const char*>(salt.data()), salt.size()));
  if (!key) return std::nullopt;
  return engine::AesCbc::Create(direction, *key, iv, padding);
}

bool EncryptUtility::CheckByteArrays(std::string_view a, std::string_view b) {
  // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
  // sides. Its running time does not depend on where the contents differ.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool EncryptUtility::SHA_Encrypt(std::istream& source, std::ostream& destination, std::string_view password) {
  Iv iv;
  Salt salt;
  // A fresh IV and salt for each container make equal payloads under one password come out
  // different. If either cannot be generated, nothing has been written yet.
  if (!GenerateRandomBytes(iv) || !GenerateRandomBytes(salt)) return false;
  return SHA_Encrypt(source, destination, password, iv, salt);
}

bool EncryptUtility::SHA_Encrypt(std::istream& source, std::ostream& destination, std::string_view password,
                                 const Iv& iv, const Salt& salt) {
  // The length counts from the current position: a 100-byte source standing at 20 gives 80. It
  // must be known before the payload is read because it is stored in front of it, so the source
  // has to be seekable.
  std::streampos start = source.tellg();
  source.seekg(0, std::ios::end);
  std::streampos end = source.tellg();
  source.seekg(start);
  if (start < 0 || end < start || !source) return false;
  auto length = static_cast<std::int64_t>(end - start);

  auto cipher = CreateRijndael(password, salt, iv, engine::AesCbc::Direction::Encrypt);
  auto hash = engine::Digest::Create(engine::Digest::Algorithm::Sha256);
  if (!cipher || !hash) return false;

  // These two stay unenciphered, since opening needs them before it can set up a cipher.
  destination.write(reinterpret_cast<const char*>(iv.data()), iv.size());
  destination.write(reinterpret_cast<const char*>(salt.data()), salt.size());

  std::string header;
  engine::text::AppendLittleEndian(header, static_cast<std::uint64_t>(length), 8);
  engine::text::AppendLittleEndian(header, FC_TAG, 8);
  std::vector<char> in(BUFFER_SIZE);
  // One block larger than the input, because an update can also release bytes held back from the
  // call before.
  std::vector<char> out(BUFFER_SIZE + engine::AesCbc::kBlockSize);
  // Writes what the cipher put into out and folds a cipher failure and a write failure into one
  // result.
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
    // The digest covers the plain payload only; the header never goes through the hash.
    if (!hash->Update(chunk) || !emit(cipher->Update(chunk, out))) return false;
    written += static_cast<std::int64_t>(got);
  }
  // The length went into the header up front; a source that changed meanwhile is a failure.
  if (written != length) return false;
  std::optional<std::string> digest = hash->Final();
  // The order is part of the layout: the digest is enciphered behind the payload, and only then
  // does Final close the stream with the padding. The && chain stops at the first failure.
  if (!digest || !emit(cipher->Update(*digest, out)) || !emit(cipher->Final(out))) return false;
  destination.flush();
  return static_cast<bool>(destination);
}

EncryptUtility::Error EncryptUtility::SHA_Dencrypt(std::istream& source, std::ostream& destination,
                                                   std::string_view password) {
  Failure failure = Failure::None;
  return SHA_Dencrypt(source, destination, password, failure);
}

EncryptUtility::Error EncryptUtility::SHA_Dencrypt(std::istream& source, std::ostream& destination,
                                                   std::string_view password, Failure& failure) {
  // Callers get the same InvalidFile for every failure in this method; the distinction lies in the
  // failure argument alone.
  auto fail = [&failure](Failure why) {
    failure = why;
    return Error::InvalidFile;
  };
  failure = Failure::None;
  Iv iv;
  Salt salt;
  if (!ReadExact(source, iv.data(), iv.size()) || !ReadExact(source, salt.data(), salt.size())) {
    return fail(Failure::Truncated);
  }
  auto cipher = CreateRijndael(password, salt, iv, engine::AesCbc::Direction::Decrypt);
  auto hash = engine::Digest::Create(engine::Digest::Algorithm::Sha256);
  if (!cipher || !hash) return fail(Failure::Damaged);

  DecipherReader reader(source, *cipher);
  std::string header = reader.ReadExact(kRecordHeaderSize);
  if (header.size() != kRecordHeaderSize) return fail(Failure::Truncated);
  auto storedLength = static_cast<std::int64_t>(engine::text::GetLittleEndian(header, 8));
  if (engine::text::GetLittleEndian(std::string_view(header).substr(8), 8) != FC_TAG) return fail(Failure::WrongPassword);
  // A negative length can only come from damage; over an empty payload the digest would agree.
  if (storedLength < 0) return fail(Failure::Damaged);

  // The stored length only bounds the loop; memory stays one chunk whatever it claims.
  std::int64_t total = 0;
  while (total < storedLength) {
    // Never asks beyond the stored length, so the digest behind the payload stays in the reader
    // for the check after the loop.
    auto want = static_cast<std::size_t>(std::min<std::int64_t>(storedLength - total, BUFFER_SIZE));
    std::string_view piece = reader.ReadSome(want);
    if (piece.empty()) return fail(Failure::Truncated);  // the data ended before the stored length
    // The payload goes out before its digest is checked, so the caller must discard the
    // destination unless the result is OK. The path overload does this by opening into memory
    // first.
    destination.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    if (!destination) return fail(Failure::Unwritable);
    if (!hash->Update(piece)) return fail(Failure::Damaged);
    total += static_cast<std::int64_t>(piece.size());
  }
  destination.flush();

  std::optional<std::string> computed = hash->Final();
  std::string stored = reader.ReadExact(kDigestSize);
  if (stored.size() < kDigestSize) return fail(Failure::Truncated);
  if (!computed || !CheckByteArrays(stored, *computed)) return fail(Failure::Damaged);
  // Reading on past the digest makes the reader finish the source, so surplus bytes or bad padding
  // are found here.
  if (!reader.AtCleanEnd()) return fail(Failure::Damaged);
  return Error::OK;
}

bool EncryptUtility::SealBuffer(std::string_view payload, std::string& container, std::string_view password) {
  Iv iv;
  Salt salt;
  if (!GenerateRandomBytes(iv) || !GenerateRandomBytes(salt)) return false;
  return SealBuffer(payload, container, password, iv, salt);
}

bool EncryptUtility::SealBuffer(std::string_view payload, std::string& container, std::string_view password,
                                const Iv& iv, const Salt& salt) {
  constexpr std::size_t kBlock = engine::AesCbc::kBlockSize;
  // Padding is off because the cipher works in place on whole blocks; the padding bytes are
  // written by hand at the end.
  auto cipher = CreateRijndael(password, salt, iv, engine::AesCbc::Direction::Encrypt, engine::AesCbc::Padding::None);
  auto hash = engine::Digest::Create(engine::Digest::Algorithm::Sha256);
  if (!cipher || !hash) return false;
  const std::size_t plainSize = kRecordHeaderSize + payload.size() + kDigestSize;
  // A payload of 100 bytes gives 16 + 100 + 32 = 148 plain bytes and 160 enciphered ones. At 96
  // bytes the 144 are whole blocks already, yet a full block of padding is still added, again
  // giving 160.
  const std::size_t cipherSize = (plainSize / kBlock + 1) * kBlock;  // PKCS#7 adds 1 to 16 bytes
  // Sized once up front, so the pointers taken below stay valid. The payload must not be a view
  // into this container, which is resized and overwritten here; after a failure its content is
  // unfinished.
  container.resize(kIvSize + kSaltSize + cipherSize);
  char* out = container.data();
  std::memcpy(out, iv.data(), kIvSize);
  std::memcpy(out + kIvSize, salt.data(), kSaltSize);
  char* record = out + kIvSize + kSaltSize;
  std::string header;
  engine::text::AppendLittleEndian(header, static_cast<std::uint64_t>(payload.size()), 8);
  engine::text::AppendLittleEndian(header, FC_TAG, 8);
  std::memcpy(record, header.data(), kRecordHeaderSize);

  // Chunk by chunk: copy the payload in, digest it, encipher every block now complete, while
  // the chunk is still in the cache.
  std::size_t enciphered = 0;
  for (std::size_t at = 0; at < payload.size(); at += kChunkSize) {
    std::string_view chunk = payload.substr(at, kChunkSize);
    std::memcpy(record + kRecordHeaderSize + at, chunk.data(), chunk.size());
    if (!hash->Update(chunk)) return false;
    // Rounds down to whole blocks. With 100 payload bytes, 116 are in place and 112 can be
    // enciphered; the other 4 wait for the next step. An empty payload skips the loop and leaves
    // the header to the last call.
    std::size_t ready = (kRecordHeaderSize + at + chunk.size()) / kBlock * kBlock;
    if (!cipher->UpdateInPlace(std::span<char>(record + enciphered, ready - enciphered))) return false;
    enciphered = ready;
  }
  // Placed directly behind the payload, in a part of the record that has not been enciphered yet.
  if (hash->FinalInto(std::span<char>(record + kRecordHeaderSize + payload.size(), kDigestSize)) != kDigestSize) {
    return false;
  }
  const std::size_t padding = cipherSize - plainSize;
  // Each padding byte holds the padding count, so for the 100-byte payload twelve bytes of value
  // 12 fill the last block.
  std::memset(record + plainSize, static_cast<int>(padding), padding);
  // Enciphers what is left: the payload's odd bytes, the digest and the padding, 160 - 112 = 48
  // bytes in the example.
  return cipher->UpdateInPlace(std::span<char>(record + enciphered, cipherSize - enciphered));
}

EncryptUtility::Error EncryptUtility::OpenBuffer(std::string& container, std::string_view password,
                                                 std::string_view& payload) {
  Failure failure = Failure::None;
  return OpenBuffer(container, password, payload, failure);
}

EncryptUtility::Error EncryptUtility::OpenBuffer(std::string& container, std::string_view password,
                                                 std::string_view& payload, Failure& failure) {
  constexpr std::size_t kBlock = engine::AesCbc::kBlockSize;
  // What an empty payload takes: 16 bytes of header and 32 of digest are whole blocks, so a full
  // block of padding follows, 64 bytes in all.
  constexpr std::size_t kSmallestCipher = kRecordHeaderSize + kDigestSize + kBlock;
  auto fail = [&failure](Failure why) {
    failure = why;
    return Error::InvalidFile;
  };
  failure = Failure::None;
  // Cleared at once, so that after a failure the caller is not left holding an earlier view.
  payload = {};
  if (container.size() < kIvSize + kSaltSize + kSmallestCipher) return fail(Failure::Truncated);
  const std::size_t cipherSize = container.size() - kIvSize - kSaltSize;
  // Not whole blocks: cut inside a block (or grown by bytes that are no block).
  if (cipherSize % kBlock != 0) return fail(Failure::Truncated);
  Iv iv;
  Salt salt;
  std::memcpy(iv.data(), container.data(), kIvSize);
  std::memcpy(salt.data(), container.data() + kIvSize, kSaltSize);
  auto cipher = CreateRijndael(password, salt, iv, engine::AesCbc::Direction::Decrypt, engine::AesCbc::Padding::None);
  auto hash = engine::Digest::Create(engine::Digest::Algorithm::Sha256);
  if (!cipher || !hash) return fail(Failure::Damaged);

  char* record = container.data() + kIvSize + kSaltSize;
  // Deciphering only the header first means that a tag mismatch costs a single block. The bytes
  // are overwritten where they lie, so even a failed call changes the container, and another
  // attempt needs a fresh copy.
  if (!cipher->UpdateInPlace(std::span<char>(record, kRecordHeaderSize))) return fail(Failure::Damaged);
  std::string_view header(record, kRecordHeaderSize);
  auto storedLength = static_cast<std::int64_t>(engine::text::GetLittleEndian(header, 8));
  if (engine::text::GetLittleEndian(header.substr(8), 8) != FC_TAG) return fail(Failure::WrongPassword);
  if (storedLength < 0) return fail(Failure::Damaged);
  // Checked before anything is deciphered: a huge length costs nothing.
  if (static_cast<std::uint64_t>(storedLength) > cipherSize - kRecordHeaderSize - kDigestSize - 1) {
    return fail(Failure::Truncated);
  }
  // From here on the length is known to leave room for the digest and at least one padding byte:
  // 160 enciphered bytes allow at most 160 - 16 - 32 - 1 = 111. The offsets used below therefore
  // stay inside the record.
  const auto length = static_cast<std::size_t>(storedLength);

  // Decipher a chunk where it lies, then digest its payload bytes while they are in the cache.
  std::size_t deciphered = kRecordHeaderSize;
  const std::size_t payloadEnd = kRecordHeaderSize + length;
  while (deciphered < cipherSize) {
    // The header and the total are whole blocks and so is kChunkSize, so each step is too, as the
    // unpadded cipher needs.
    std::size_t step = std::min(kChunkSize, cipherSize - deciphered);
    if (!cipher->UpdateInPlace(std::span<char>(record + deciphered, step))) return fail(Failure::Damaged);
    std::size_t from = std::max(deciphered, kRecordHeaderSize);
    // Cuts the step down to its payload part, because digest and padding must not be hashed. With
    // a length of 100, one step deciphers bytes 16 to 159 but hashes only 16 to 115.
    std::size_t to = std::min(deciphered + step, payloadEnd);
    if (to > from && !hash->Update(std::string_view(record + from, to - from))) return fail(Failure::Damaged);
    deciphered += step;
  }
  char computed[kDigestSize];
  if (hash->FinalInto(computed) != kDigestSize) return fail(Failure::Damaged);
  // The last byte tells the padding count. In the 100-byte example it is 12, and 116 + 32 + 12 =
  // 160 matches the enciphered size.
  const std::size_t padding = static_cast<unsigned char>(record[cipherSize - 1]);
  // The padding must fill exactly what follows the digest, each byte holding its count.
  if (payloadEnd + kDigestSize + padding != cipherSize || padding == 0 || padding > kBlock) return fail(Failure::Damaged);
  for (std::size_t i = cipherSize - padding; i < cipherSize; ++i) {
    if (static_cast<unsigned char>(record[i]) != padding) return fail(Failure::Damaged);
  }
  if (!CheckByteArrays(std::string_view(record + payloadEnd, kDigestSize), std::string_view(computed, kDigestSize))) {
    return fail(Failure::Damaged);
  }
  // The result is a view into the container, not a copy: it holds only while the container is
  // neither changed nor destroyed.
  payload = std::string_view(record + kRecordHeaderSize, length);
  return Error::OK;
}

bool EncryptUtility::SHA_Encrypt(const std::filesystem::path& input, const std::filesystem::path& output,
                                 std::string_view password) {
  std::ifstream in(input, std::ios::binary);
  if (!in) return false;
  std::ostringstream sealed;
  // Sealed fully in memory first, so a failure midway leaves an existing output file as it was.
  // The whole container has to fit in memory.
  return SHA_Encrypt(in, sealed, password) && engine::files::WriteAtomic(output, sealed.view());
}

EncryptUtility::Error EncryptUtility::SHA_Dencrypt(const std::filesystem::path& input,
                                                   const std::filesystem::path& output, std::string_view password) {
  std::ifstream in(input, std::ios::binary);
  if (!in) return Error::InvalidFile;
  std::ostringstream opened;
  Error result = SHA_Dencrypt(in, opened, password);
  // The output is replaced only after all checks passed. A failed write is reported with the same
  // InvalidFile as a bad input.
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
  // Reached only by a value outside the enumeration, such as a cast integer; it is named as a
  // failure, not as OK.
  return "InvalidFile";
}

// Gives a readable text for the reason that the Failure overloads report beside InvalidFile. There
// is no default case, so a value outside the enumeration falls through to the general text at the
// end.
std::string_view FailureText(EncryptUtility::Failure failure) {
  switch (failure) {
    case EncryptUtility::Failure::None:
      return "opened";
    case EncryptUtility::Failure::Truncated:
      return "truncated: the file ends before its stored content";
    case EncryptUtility::Failure::WrongPassword:
      return "wrong password (or a damaged file start)";
    case EncryptUtility::Failure::Damaged:
      return "damaged: the content does not match its digest or padding";
    case EncryptUtility::Failure::Unwritable:
      return "the output could not be written";
  }
  return "damaged";
}

}  // namespace vh
