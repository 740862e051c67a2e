#pragma once
// The enciphered container: IV and salt in clear, then AES-256-CBC over
// [length LE64][FC_TAG LE64][payload][SHA-256 of payload], key from PBKDF1-SHA256 of password and salt.
#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/SecureRandom.h"

namespace vh {

class EncryptUtility {
 public:
  enum class Error : int { OK = 0, InvalidFile = 1, InvalidSize = 2 };
  // Why a container did not open, for a reader that wants to tell the user.
  enum class Failure {
    None,
    Truncated,      // the file ends before its own stored length (or is shorter than any container)
    WrongPassword,  // the first block deciphers without the marker: another password (or damage there)
    Damaged,        // the content, its digest or its padding do not agree
    Unwritable,     // the destination refused the payload
  };

  static constexpr std::uint64_t FC_TAG = 0x56482D434E54522AULL;
  static constexpr std::size_t BUFFER_SIZE = 131072;
  static constexpr std::size_t kIvSize = 16;
  static constexpr std::size_t kSaltSize = 16;

  using Iv = engine::AesCbc::Iv;
  using Salt = std::array<std::uint8_t, kSaltSize>;

  // Writes the source (from its position to its end) as a container with a fresh random IV
  // and salt. False when the random source, the cipher or a stream failed.
  static bool SHA_Encrypt(std::istream& source, std::ostream& destination, std::string_view password);
  // The same with a given IV and salt, for reproducible files in tests.
  static bool SHA_Encrypt(std::istream& source, std::ostream& destination, std::string_view password,
                          const Iv& iv, const Salt& salt);
  // Reads a container and writes its payload to the destination as it is deciphered: use the
  // destination only after OK. Never throws; any damage or a wrong password gives InvalidFile.
  static Error SHA_Dencrypt(std::istream& source, std::ostream& destination, std::string_view password);
  static Error SHA_Dencrypt(std::istream& source, std::ostream& destination, std::string_view password,
                            Failure& failure);

  // Whole containers in memory, enciphered or deciphered where they lie and digested in the
  // same pass: the file format of the stream forms, one buffer, no chunk copies.
  // Writes the payload as a container into `container` (replacing its content).
  static bool SealBuffer(std::string_view payload, std::string& container, std::string_view password);
  static bool SealBuffer(std::string_view payload, std::string& container, std::string_view password, const Iv& iv,
                         const Salt& salt);
  // Deciphers `container` in place; on OK `payload` views the payload inside it. Never throws.
  static Error OpenBuffer(std::string& container, std::string_view password, std::string_view& payload);
  static Error OpenBuffer(std::string& container, std::string_view password, std::string_view& payload,
                          Failure& failure);

  // File forms; the output file is replaced atomically and only after the input was read whole.
  static bool SHA_Encrypt(const std::filesystem::path& input, const std::filesystem::path& output,
                          std::string_view password);
  static Error SHA_Dencrypt(const std::filesystem::path& input, const std::filesystem::path& output,
                            std::string_view password);

  // AES-256-CBC with PKCS#7, the key derived from password and salt; nothing when set-up failed.
  static std::optional<engine::AesCbc> CreateRijndael(std::string_view password, const Salt& salt, const Iv& iv,
                                                      engine::AesCbc::Direction direction,
                                                      engine::AesCbc::Padding padding = engine::AesCbc::Padding::Pkcs7);
  // Fills the array from the process-wide secure random source; false when it could not.
  template <std::size_t N>
  static bool GenerateRandomBytes(std::array<std::uint8_t, N>& out) {
    return engine::SecureRandom::Fill(out);
  }
  // Same length and same bytes, compared in time that does not depend on where they differ.
  static bool CheckByteArrays(std::string_view a, std::string_view b);
};

std::string_view ErrorName(EncryptUtility::Error error);
// A sentence for the user: "wrong password (or a damaged file start)", ...
std::string_view FailureText(EncryptUtility::Failure failure);

}  // namespace vh
