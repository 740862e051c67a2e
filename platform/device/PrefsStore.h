#pragma once
// The stored preferences of one persistent data folder: int and text values by key, kept in
// memory and written whole to a JSON file in that folder on Save.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class PrefsStore {
 public:
  static constexpr const char* kFileName = "playerprefs.json";

  int GetInt(const std::string& key, int defaultValue);
  std::string GetString(const std::string& key, const std::string& defaultValue);
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the values when anything changed since the last write; a failed write is logged
  // and tried again by the next Save.
  void Save();

 private:
  using Value = std::variant<int, std::string>;

  // Loads on first use and whenever the persistent data folder has changed; unsaved changes
  // of the previous folder are written there first.
  void Refresh();
  void Load(const std::filesystem::path& folder);
  void KeepDamagedFileAside(const std::filesystem::path& file);
  bool Write(const std::filesystem::path& folder);
  void Set(const std::string& key, Value value);

  std::map<std::string, Value> mValues;
  // Entries of another kind (1.5, 99999999999, lists, ...) as their JSON text: not offered to
  // the game, but written back unchanged until the game sets or deletes the key.
  std::map<std::string, std::string> mKeptAsRead;
  std::optional<std::filesystem::path> mFolder;
  bool mDirty = false;
};

}  // namespace engine
