#pragma once
// The settings store: the whole map in memory, rewritten into one enciphered file on every change.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/storage/IPersistent.h"
#include "core/storage/XmlDictionary.h"

namespace vh {

class XmlPersistentEncrypt : public IPersistent {
 public:
  // A store file that does not decipher, or whose text is not a valid map, is renamed with
  // this suffix (then ".1", ".2", ... so no kept copy is replaced; logged) and the store opens
  // empty, so the next write cannot destroy it.
  static constexpr std::string_view kDamagedSuffix = ".damaged";

  // Opens (or creates) the file in the persistent data folder. A name that would leave that
  // folder ("/" or "..") is refused (logged): the store then lives in memory only and every
  // write reports failure.
  XmlPersistentEncrypt(std::string_view fileName, std::string password);

  bool RemoveData(const std::string& key) override;
  bool HasData(const std::string& key) override;
  bool Clear() override;

  // Rewrites the whole file; false when it could not be written (the old file then stays whole).
  bool FlushData();

  // The map's text as stored in the file: XML of the map, inside a container.
  static std::optional<XmlDictionary<std::string, std::string>> Decode(std::string_view fileBytes,
                                                                      std::string_view password, std::string& error);

 protected:
  std::optional<std::string> LoadXml(const std::string& key) override;
  bool SaveXml(const std::string& key, const std::string& xml) override;

 private:
  void Open();
  void KeepAside(const std::string& reason);

  XmlDictionary<std::string, std::string> mPersistentMap;
  std::string mPassword;
  std::filesystem::path mFilename;  // empty when the name was refused
};

}  // namespace vh
