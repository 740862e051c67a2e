/*
 * Reads and writes whole texts through EncryptUtility, using the one password given at
 * construction. Load reads the container, opens it and cuts the buffer down to the text; Save
 * seals the text in memory before the file is touched, so a failed seal leaves the stored file as
 * it was.
 */
#include "core/storage/StringEncryptFile.h"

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
  std::optional<std::string> container = engine::files::ReadAll(fileName);
  if (!container) return std::nullopt;
  std::string_view opened;
  if (EncryptUtility::OpenBuffer(*container, mPassword, opened) != EncryptUtility::Error::OK) return std::nullopt;
  if (opened.starts_with(kUtf8Bom)) opened.remove_prefix(kUtf8Bom.size());
  // The text is moved to the front of the same buffer: no second copy of the save.
  std::size_t length = opened.size();
  // The opened view points into container, so its offset is the length of what precedes the text.
  // With text of 100 bytes at offset 40, the erase drops 40 bytes and the resize then cuts
  // whatever follows the 100.
  container->erase(0, static_cast<std::size_t>(opened.data() - container->data()));
  container->resize(length);
  return container;
}

bool StringEncryptFile::Save(const std::filesystem::path& fileName, const std::string& data) {
  std::string sealed;
  if (!EncryptUtility::SealBuffer(data + "\n", sealed, mPassword)) {
    engine::Debug::LogError(std::string(kSaveError) + "cannot encipher " + fileName.string());
    return false;
  }
  if (!engine::files::WriteAtomic(fileName, sealed)) {
    engine::Debug::LogError(std::string(kSaveError) + "cannot write " + fileName.string());
    return false;
  }
  return true;
}

}  // namespace vh
