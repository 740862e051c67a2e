/*
 * Turns a bare file name into a path in the data folder, checking the name before any path is
 * built from it.
 */
#include "core/storage/StorePath.h"

#include <string>

#include "platform/device/Application.h"
#include "platform/log/Debug.h"

namespace vh {

bool StorePath::IsPlainFileName(std::string_view fileName) {
  if (fileName.empty() || fileName == "." || fileName == "..") return false;
  // The explicit length 3 keeps the NUL in the search set; without it the literal would end there
  // and only the two slashes would be looked for.
  return fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::filesystem::path> StorePath::InDataFolder(std::string_view fileName, std::string_view storeKind) {
  if (!IsPlainFileName(fileName)) {
    engine::Debug::LogError(std::string(storeKind) + " file name \"" + std::string(fileName) +
                            "\" refused: it must name a file directly inside the data folder");
    return std::nullopt;
  }
  return std::filesystem::path(engine::Application::persistentDataPath() + "/" + std::string(fileName));
}

}  // namespace vh
