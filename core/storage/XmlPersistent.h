#pragma once
// The settings store in the clear: each value's XML text kept in a PersistentFile.
#include <string_view>

#include "core/storage/IPersistent.h"
#include "core/storage/PersistentFile.h"

namespace vh {

class XmlPersistent : public IPersistent {
 public:
  // Opens (or creates) the file in the persistent data folder and reads it.
  explicit XmlPersistent(std::string_view fileName);

  bool RemoveData(const std::string& key) override;
  bool HasData(const std::string& key) override;
  bool Clear() override;

 protected:
  std::optional<std::string> LoadXml(const std::string& key) override;
  bool SaveXml(const std::string& key, const std::string& xml) override;

 private:
  PersistentFile mPersistentFile;
};

}  // namespace vh
