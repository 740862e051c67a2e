#include "core/storage/StringEncryptFile.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include "core/storage/EncryptUtility.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"

namespace vh {
namespace {

constexpr std::string_view kSaveError = "StringEncryptFile error:";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> StringEncryptFile::Load(const std::filesystem::path& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream opened;
  if (EncryptUtility::SHA_Dencrypt(in, opened, mPassword) != EncryptUtility::Error::OK) return std::nullopt;
  std::string text = std::move(opened).str();
  if (std::string_view(text).starts_with(kUtf8Bom)) text.erase(0, kUtf8Bom.size());
  return text;
}

bool StringEncryptFile::Save(const std::filesystem::path& fileName, const std::string& data) {
  std::istringstream plain(data + "\n");
  std::ostringstream sealed;
  if (!EncryptUtility::SHA_Encrypt(plain, sealed, mPassword)) {
    engine::Debug::LogError(std::string(kSaveError) + "cannot encipher " + fileName.string());
    return false;
  }
  if (!engine::files::WriteAtomic(fileName, sealed.view())) {
    engine::Debug::LogError(std::string(kSaveError) + "cannot write " + fileName.string());
    return false;
  }
  return true;
}

}  // namespace vh
