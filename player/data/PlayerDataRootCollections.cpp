#include "player/data/PlayerDataRootCollections.h"

#include "platform/data/JsonMapper.h"
#include "player/data/PlayerData.h"

namespace vh {
namespace {

bool ReadText(const engine::JsonData& root, const char* name, std::optional<std::string>& out, std::string& error) {
  const engine::JsonData* member = root.Find(name);
  if (!member || member->IsNull()) return true;
  if (!member->IsString()) {
    error = std::string(name) + ": expected a string, found " +
            std::string(engine::JsonMapError::JsonTypeName(member->GetJsonType()));
    return false;
  }
  out = member->GetString();
  return true;
}

}  // namespace

engine::JsonResult<PlayerDataRootCollections> PlayerDataRootCollections::FromJsonData(const engine::JsonData& root) {
  if (!root.IsObject()) {
    return {std::nullopt, "expected an object, found " + std::string(engine::JsonMapError::JsonTypeName(root.GetJsonType()))};
  }
  PlayerDataRootCollections read;
  std::string error;
  if (!ReadText(root, kPlayerDataMember, read.PlayerData, error) ||
      !ReadText(root, kAchievementDataMember, read.AchievementData, error) ||
      !ReadText(root, kLocalDataMember, read.LocalData, error))
    return {std::nullopt, error};
  return {std::move(read), {}};
}

engine::JsonResult<PlayerDataRootCollections> PlayerDataRootCollections::FromJson(std::string_view text) {
  engine::JsonResult<engine::JsonData> parsed = engine::JsonData::Parse(text);
  if (!parsed.Ok()) return {std::nullopt, parsed.error};
  return FromJsonData(*parsed.value);
}

const engine::JsonData& PlayerDataRootCollections::ToNetJsonData() {
  if (!NetDataRoot.IsObject()) NetDataRoot = engine::JsonData::NewObject();
  if (mPlayerData) NetDataRoot.Set(kPlayerDataMember, engine::JsonMapper::ToJson(*mPlayerData));
  if (mAchievementData) NetDataRoot.Set(kAchievementDataMember, mAchievementData->ToJson());
  return NetDataRoot;
}

}  // namespace vh
