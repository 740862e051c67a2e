#pragma once
// A key/value store of serialised values; each value is kept as its XML text.
#include <cstdint>
#include <optional>
#include <string>

#include "core/storage/XmlValue.h"

namespace vh {

class IPersistent {
 public:
  virtual ~IPersistent() = default;

  // The stored value parsed as a T; nothing when the key is absent or its text is not a T (logged).
  template <class T>
  std::optional<T> LoadData(const std::string& key) {
    std::optional<std::string> xml = LoadXml(key);
    if (!xml) return std::nullopt;
    return XmlValue<T>::FromXml(*xml);
  }
  // The typed loads: the type's default (0, 0.0, 0, false) when the key is absent or unreadable.
  virtual std::int32_t LoadDataInt(const std::string& key) { return LoadData<std::int32_t>(key).value_or(0); }
  virtual float LoadDataFloat(const std::string& key) { return LoadData<float>(key).value_or(0.0f); }
  virtual std::uint32_t LoadDataUInt(const std::string& key) { return LoadData<std::uint32_t>(key).value_or(0u); }
  // Nothing (not an empty text) when the key is absent.
  virtual std::optional<std::string> LoadDataString(const std::string& key) { return LoadData<std::string>(key); }
  virtual bool LoadDataBool(const std::string& key) { return LoadData<bool>(key).value_or(false); }

  // Stores the value's XML text under the key. False when the store could not be written;
  // the change is kept in memory all the same.
  template <class T>
  bool SaveData(const std::string& key, const T& value) {
    return SaveXml(key, XmlValue<T>::ToXml(value));
  }
  virtual bool RemoveData(const std::string& key) = 0;
  virtual bool HasData(const std::string& key) = 0;
  virtual bool Clear() = 0;

 protected:
  // The raw XML text stored under the key, nothing when absent.
  virtual std::optional<std::string> LoadXml(const std::string& key) = 0;
  virtual bool SaveXml(const std::string& key, const std::string& xml) = 0;
};

}  // namespace vh
