#pragma once
// A plain key/value file in the persistent data folder: a signed 32-bit little-endian entry
// count, then per entry the key and the value as length-prefixed UTF-8 texts (BinaryWriter).
// Every change is written at once, whole.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace vh {

class PersistentFile {
 public:
  // A name that would leave the data folder is refused (logged): nothing is read or written.
  explicit PersistentFile(std::string_view fileName);

  const std::map<std::string, std::string>& PersistentData() const { return mPersistentDataMap; }
  const std::filesystem::path& Path() const { return mPath; }

  // Empties the map and reads the file, creating it when missing. A cut or damaged file stops
  // the reading (logged); the entries read before stay.
  void LoadPersistentData();
  // Replaces the file with the count and every entry in key order; false (logged) on failure.
  bool SavePersistentData();

  bool SetString(const std::string& key, const std::string& value);
  bool RemoveString(const std::string& key);
  // The value, or an empty text when absent.
  std::string GetString(const std::string& key) const;
  bool HasKey(const std::string& key) const;
  bool Clear();

  // The file's bytes for these entries, and the entries of such bytes (error on damage).
  static std::string Encode(const std::map<std::string, std::string>& entries);
  static bool Decode(std::string_view bytes, std::map<std::string, std::string>& entries, std::string& error);

 private:
  std::map<std::string, std::string> mPersistentDataMap;
  std::string mPersistentDataFileName;
  std::filesystem::path mPath;  // empty when the name was refused
};

}  // namespace vh
