#pragma once
// Stored preferences: small int and text values by key that live on the device across runs,
// in the file PrefsStore::kFileName of the persistent data folder. Changes stay in memory
// until Save (or Application::Quit) writes them; the file is read on first use and again
// whenever the persistent data folder changes.
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  // The value, or the default when the key is absent or holds the other kind of value.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
};

}  // namespace engine
