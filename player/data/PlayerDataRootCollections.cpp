/*
 * Turns a save root into its member texts and builds the outgoing root from the linked record and
 * achievement object. Both readers end in FromNode, a template over the node type, so a root read
 * through a view and one read from a tree obey the same rules. The texts read and the objects
 * linked are separate state: reading fills only the former, and ToNetJsonData draws only on the
 * latter.
 */
#include "player/data/PlayerDataRootCollections.h"

#include "platform/data/JsonMapper.h"
#include "platform/data/JsonView.h"
#include "player/data/PlayerData.h"

namespace vh {
namespace {

// A missing or null member counts as read and leaves `out` unset; only a member of another type
// gives false.
template <class Node>
bool ReadText(const Node& root, const char* name, std::optional<std::string>& out, std::string& error) {
  const Node* member = root.Find(name);
  if (!member || member->IsNull()) return true;
  if (!member->IsString()) {
    error = std::string(name) + ": expected a string, found " +
            std::string(engine::JsonMapError::JsonTypeName(member->GetJsonType()));
    return false;
  }
  out = std::string(member->GetString());
  return true;
}

}  // namespace

template <class Node>
engine::JsonResult<PlayerDataRootCollections> PlayerDataRootCollections::FromNode(const Node& root) {
  if (!root.IsObject()) {
    return {std::nullopt, "expected an object, found " + std::string(engine::JsonMapError::JsonTypeName(root.GetJsonType()))};
  }
  PlayerDataRootCollections read;
  std::string error;
  // The first failing member ends the chain, so `error` names that one.
  if (!ReadText(root, kPlayerDataMember, read.PlayerData, error) ||
      !ReadText(root, kAchievementDataMember, read.AchievementData, error) ||
      !ReadText(root, kLocalDataMember, read.LocalData, error))
    return {std::nullopt, error};
  return {std::move(read), {}};
}

engine::JsonResult<PlayerDataRootCollections> PlayerDataRootCollections::FromJsonData(const engine::JsonData& root) {
  return FromNode(root);
}

// Read through a view: the member texts are copied once, not into a tree first.
engine::JsonResult<PlayerDataRootCollections> PlayerDataRootCollections::FromJson(std::string_view text) {
  // A text the view parser refuses gets a second try with the tree parser, whose error is the one
  // reported.
  engine::JsonViewDocument document;
  if (document.Parse(text)) return FromNode(document.Root());
  engine::JsonResult<engine::JsonData> parsed = engine::JsonData::Parse(text);
  if (!parsed.Ok()) return {std::nullopt, parsed.error};
  return FromJsonData(*parsed.value);
}

const engine::JsonData& PlayerDataRootCollections::ToNetJsonData() {
  // Made once and then reused, so a member whose link is null keeps its earlier value.
  if (!NetDataRoot.IsObject()) NetDataRoot = engine::JsonData::NewObject();
  if (mPlayerData) NetDataRoot.Set(kPlayerDataMember, engine::JsonMapper::ToJson(*mPlayerData));
  if (mAchievementData) NetDataRoot.Set(kAchievementDataMember, mAchievementData->ToJson());
  return NetDataRoot;
}

}  // namespace vh
