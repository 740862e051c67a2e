/*
 * Looks up one key and returns strings unquoted, other nodes as JSON text.
 */
#include "player/show/UserDataManager.h"

namespace vh {

std::string UserDataManager::GetValue(const std::string& key) const {
  const engine::JsonData* value = mUserData.Find(key);
  if (!value) return {};
  return value->IsString() ? value->GetString() : value->ToJson();
}

}  // namespace vh
