/*
 * Hands text to and from the file helpers as it is, adding no line end and removing no byte order
 * mark.
 */
#include "core/storage/StringFile.h"

#include "platform/io/Files.h"

namespace vh {

std::optional<std::string> StringFile::Load(const std::filesystem::path& fileName) {
  return engine::files::ReadAll(fileName);
}

bool StringFile::Save(const std::filesystem::path& fileName, const std::string& data) {
  return engine::files::WriteAtomic(fileName, data);
}

}  // namespace vh
