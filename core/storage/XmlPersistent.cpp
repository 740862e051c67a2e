/*
 * Forwards each settings operation to the PersistentFile, which is loaded in the constructor so
 * that lookups work at once. Changes return that file's own result.
 */
#include "core/storage/XmlPersistent.h"

namespace vh {

XmlPersistent::XmlPersistent(std::string_view fileName) : mPersistentFile(fileName) {
  mPersistentFile.LoadPersistentData();
}

std::optional<std::string> XmlPersistent::LoadXml(const std::string& key) {
  // Asked first so that an absent key gives nothing rather than whatever text GetString returns
  // for it.
  if (!mPersistentFile.HasKey(key)) return std::nullopt;
  return mPersistentFile.GetString(key);
}

bool XmlPersistent::SaveXml(const std::string& key, const std::string& xml) { return mPersistentFile.SetString(key, xml); }

bool XmlPersistent::RemoveData(const std::string& key) { return mPersistentFile.RemoveString(key); }

bool XmlPersistent::HasData(const std::string& key) { return mPersistentFile.HasKey(key); }

bool XmlPersistent::Clear() { return mPersistentFile.Clear(); }

}  // namespace vh
