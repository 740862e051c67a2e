#pragma once
// Where a store file of a given name lives: always directly inside the persistent data folder.
#include <filesystem>
#include <optional>
#include <string_view>

namespace vh {

class StorePath {
 public:
  // True for a name that stays in its folder: not empty, not "." or "..", no "/", "\" or NUL.
  static bool IsPlainFileName(std::string_view fileName);
  // The persistent data folder + "/" + the name; nothing (an error logged naming the store)
  // when the name would reach outside that folder.
  static std::optional<std::filesystem::path> InDataFolder(std::string_view fileName, std::string_view storeKind);
};

}  // namespace vh
