#pragma once
// A text file kept in an enciphered container under the caller's password.
#include <string>

#include "core/storage/StringFile.h"

namespace vh {

class StringEncryptFile : public StringFile {
 public:
  explicit StringEncryptFile(std::string password) : mPassword(std::move(password)) {}

  // The stored text (with the line end Save appended); nothing when the file is missing, is
  // damaged or was written with another password.
  std::optional<std::string> Load(const std::filesystem::path& fileName) override;
  // Stores data + "\n"; false (logged) when the file could not be written, the old one then
  // staying whole.
  bool Save(const std::filesystem::path& fileName, const std::string& data) override;

 private:
  std::string mPassword;
};

}  // namespace vh
