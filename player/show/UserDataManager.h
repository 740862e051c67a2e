#pragma once
// A key/value object kept in memory for the run; nothing reads, writes or saves it yet.
#include <string>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "platform/data/JsonData.h"

namespace vh {

class UserDataManager : public Singleton<UserDataManager>, public IManagerBase {
 public:
  void Initial() override {}
  void Release() override {}

  engine::JsonData& UserData() { return mUserData; }
  // The value's text form, empty when the key is absent.
  std::string GetValue(const std::string& key) const;
  // The value node, null when the key is absent.
  const engine::JsonData* GetJsonValue(const std::string& key) const { return mUserData.Find(key); }
  void SetValue(const std::string& key, const std::string& value) { mUserData.Set(key, engine::JsonData(value)); }
  void SetValue(const std::string& key, engine::JsonData value) { mUserData.Set(key, std::move(value)); }
  bool HasKey(const std::string& key) const { return mUserData.ContainsKey(key); }
  void Clear() { mUserData = engine::JsonData::NewObject(); }

 private:
  engine::JsonData mUserData = engine::JsonData::NewObject();
};

}  // namespace vh
