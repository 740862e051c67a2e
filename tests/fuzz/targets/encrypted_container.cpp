// The enciphered container reader. The first byte picks how the rest is used:
//   0: the rest is a container file as it lies on disk;
//   1: the rest is the deciphered inner record (length, marker, payload, digest), enciphered
//      here with the container's key so the reader's record checks see chosen bytes;
//   2: the rest is a payload: it is sealed, must read back whole, and must read as damaged
//      once any one byte of the sealed file is changed.
// The stream reader and the in-place reader must agree on every file, and both writers must
// write the same bytes.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/EncryptUtility.h"
#include "tests/fuzz/support/FuzzInput.h"

namespace {

using vh::EncryptUtility;

constexpr std::string_view kPassword = "fuzz-password";
constexpr EncryptUtility::Iv kIv{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr EncryptUtility::Salt kSalt{16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

EncryptUtility::Error Read(const std::string& file, std::string& payload) {
  std::istringstream in(file);
  std::ostringstream out;
  EncryptUtility::Error result = EncryptUtility::SHA_Dencrypt(in, out, kPassword);
  payload = std::move(out).str();
  std::string inPlace = file;
  std::string_view opened;
  EncryptUtility::Error inPlaceResult = EncryptUtility::OpenBuffer(inPlace, kPassword, opened);
  if (inPlaceResult != result || (result == EncryptUtility::Error::OK && opened != payload)) std::abort();
  return result;
}

std::string SealInnerRecord(std::string_view record) {
  auto cipher = EncryptUtility::CreateRijndael(kPassword, kSalt, kIv, engine::AesCbc::Direction::Encrypt);
  if (!cipher) std::abort();
  std::vector<char> out(record.size() + 2 * engine::AesCbc::kBlockSize);
  auto written = cipher->Update(record, out);
  if (!written) std::abort();
  auto last = cipher->Final(std::span<char>(out).subspan(*written));
  if (!last) std::abort();
  std::string file(reinterpret_cast<const char*>(kIv.data()), kIv.size());
  file.append(reinterpret_cast<const char*>(kSalt.data()), kSalt.size());
  file.append(out.data(), *written + *last);
  return file;
}

void CheckSealed(std::string_view payload, std::uint8_t where) {
  std::istringstream in{std::string(payload)};
  std::ostringstream sealed;
  if (!EncryptUtility::SHA_Encrypt(in, sealed, kPassword, kIv, kSalt)) std::abort();
  std::string file = std::move(sealed).str();
  std::string inPlace;
  if (!EncryptUtility::SealBuffer(payload, inPlace, kPassword, kIv, kSalt) || inPlace != file) std::abort();
  std::string back;
  if (Read(file, back) != EncryptUtility::Error::OK || back != payload) std::abort();
  // Spread the changed byte over the whole file, from the IV to the last block.
  std::size_t at = (static_cast<std::size_t>(where) * file.size()) / 256;
  file[at] = static_cast<char>(file[at] ^ 0x01);
  if (Read(file, back) == EncryptUtility::Error::OK) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vhfuzz::FuzzInput input(data, size);
  std::string payload;
  switch (input.TakeByte() % 3) {
    case 0:
      Read(std::string(input.Rest()), payload);
      break;
    case 1:
      Read(SealInnerRecord(input.Rest()), payload);
      break;
    default: {
      std::uint8_t where = input.TakeByte();
      CheckSealed(input.Rest(), where);
      break;
    }
  }
  return 0;
}
