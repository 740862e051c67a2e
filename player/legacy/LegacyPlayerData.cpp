/*
 * Turns the old game's XML record and JSON achievement object into the data the player holds now.
 * LoadLegacyPlayerData parses the XML first, copies it field by field into a new record, converts
 * the achievements and only then touches the player, so a record that does not read leaves the
 * player as it was. The found flags are cleared last, on the installed record. The load removes
 * neither legacy key; ClearLegacyPlayerData is a separate step for the caller.
 */
#include "player/legacy/LegacyPlayerData.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/storage/IPersistent.h"
#include "core/switch/ServiceProvider.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "player/data/Player.h"
#include "player/legacy/ILegacyAchievementNames.h"
#include "player/legacy/OldPlayerDataXml.h"
#include "scene/catalogue/SceneManager.h"

namespace vh {

// The stored value's own text, whatever its markup.
struct LegacyXmlText {
  std::string text;
};

template <>
struct XmlValue<LegacyXmlText> {
  // Accepts any text without parsing it, so broken markup still comes through whole and can be
  // kept aside.
  static std::optional<LegacyXmlText> FromXml(std::string_view xml) { return LegacyXmlText{std::string(xml)}; }
};

namespace {

constexpr std::string_view kAchievementPlayRecord = "AchievementPlayRecord";

// Old fields with no counterpart here, such as the shop item counts and the scenes' play times,
// are left behind.
void CopyRecord(const OldPlayerData::PlayerData& old, PlayerData& record) {
  record.gold = old.Gold;
  record.stamina = old.Stamina;
  record.adTicket = old.AdTicket;
  record.hintFindout = old.HintFindout;
  record.achievementPoint = old.AchievementPoint;
  record.lastSceneId = old.LastSceneId;
  record.lastLoginTime = old.LastLoginTime;
  record.lastLogoutTime = old.LastLogoutTime;
  record.watchADForGoldCount = old.WatchADForGoldCount;
  record.lastStaminaUpdate = old.LastStaminaUpdate;
  record.showReviewDialog = old.ShowReviewDialog;
  record.infiniteAdTicket = old.InfiniteAdTicket;
  record.infiniteStamina = old.InfiniteStamina;
  record.doubleGold = old.DoubleGold;
  record.unlockAll = old.UnlockAll;
  record.lastAutoStaminaUpdate = old.LastAutoStaminaUpdate;
  record.wxShareSessionTime = old.ShopData.WxShareSessionTime;
  record.wxShareTimelineTime = old.ShopData.WxShareTimelineTime;
  for (const auto& [name, oldScene] : old.SceneDataMap) {
    // The map key names the scene; the old record's own SceneName and SceneResName are not used.
    SceneData scene(name);
    scene.unlockByGold = oldScene.UnlockByGold;
    scene.canSkipNextCD = oldScene.CanSkipNextCD;
    scene.masterPoint = oldScene.MasterPoint;
    scene.moonLevel = oldScene.MoonLevel;
    scene.lastFinishTime = oldScene.LastFinishTime;
    scene.enter = oldScene.Enter;
    scene.success = oldScene.Success;
    for (const auto& [keyName, oldKey] : oldScene.KeyState) {
      KeyData& key = scene.keyState[keyName];
      key.beFound = oldKey.BeFound;
      key.foundTime = oldKey.FoundTime;
      key.hint = oldKey.Hint;
    }
    engine::Debug::Log("add scene:" + name + "  success:" + std::to_string(oldScene.Success));
    record.sceneDataMap.insert_or_assign(name, std::move(scene));
  }
  record.Dirty();
}

// Any value that is not a text is read as an integer (fractions cut off, out of range held).
std::int64_t AsInteger(const engine::JsonData& value) {
  if (!value.IsDouble()) return value.GetLong();
  double number = value.GetDouble();
  // NaN is the only value unequal to itself; it becomes 0.
  if (!(number == number)) return 0;
  // Casting a double outside the 64-bit range is undefined, so the limits are tested first. They
  // sit just inside the range, which ends near 9.223e18: 1e19 becomes INT64_MAX, while 3.9 goes on
  // to the cast and gives 3.
  if (number >= 9.2e18) return INT64_MAX;
  if (number <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(number);
}

// Without the achievement templates every counter-like member (a text or a number) is kept.
bool IsTemplateCounter(std::string_view name, const engine::JsonData& value) {
  // An installed listener decides by name alone; the value's type counts only when there is none.
  if (ILegacyAchievementNames* names = ServiceProvider<ILegacyAchievementNames>::Get())
    return names->HasAchivementInTemplate(name);
  return value.IsString() || value.IsInteger() || value.IsDouble();
}

// Counters as decimal text, the play record unchanged; other members are dropped.
engine::JsonData ConvertAchievements(const engine::JsonData* old) {
  engine::JsonData achievements = engine::JsonData::NewObject();
  if (!old || !old->IsObject()) return achievements;
  for (std::size_t i = 0; i < old->Count(); ++i) {
    const std::string& name = old->KeyAt(i);
    const engine::JsonData& value = old->At(i);
    if (name == kAchievementPlayRecord) {
      achievements.Set(name, value);
    } else if (IsTemplateCounter(name, value)) {
      // A text is kept as written and not checked to be a number; the number 12.7 becomes the text
      // "12".
      achievements.Set(name, value.IsString() ? value : engine::JsonData(std::to_string(AsInteger(value))));
    }
  }
  return achievements;
}

std::optional<engine::JsonData> ReadLegacyAchievements(IPersistent& store) {
  std::optional<std::string> text = store.LoadDataString(legacykeys::kAchievementData);
  // Missing and unreadable achievements both give nothing, so the record still loads, with an
  // empty achievement object.
  if (!text || text->empty()) return std::nullopt;
  engine::JsonResult<engine::JsonData> parsed = engine::JsonData::Parse(*text);
  if (!parsed.Ok()) {
    engine::Debug::LogError("invalid AchievementData format. " + parsed.error);
    return std::nullopt;
  }
  return std::move(*parsed.value);
}

// Found flags of the earlier game do not carry over, except in player-made scenes.
void ClearOldFoundFlags(PlayerData& record) {
  SceneManager* scenes = SceneManager::GetSingleton();
  for (auto& [name, scene] : record.sceneDataMap) {
    // A scene whose info is not found, or any scene while there is no scene manager, counts as not
    // player-made and is cleared.
    const bool playerMade = scenes && scene.SceneInfo() &&
                            SceneManager::GetSceneType(scene.SceneInfo().get()) == SceneInfo::ProtoType::PT_PlayerMaker;
    if (!playerMade) scene.ClearKeyData();
  }
}

}  // namespace

bool HasLegacyPlayerData(IPersistent& store) {
  return store.HasData(legacykeys::kPlayerData) || store.HasData(legacykeys::kAchievementData);
}

bool LoadLegacyPlayerData(Player& player, IPersistent& store) {
  std::optional<LegacyXmlText> xml = store.LoadData<LegacyXmlText>(legacykeys::kPlayerData);
  // Achievements alone are not enough: without the record nothing is converted.
  if (!xml) return false;
  std::string error;
  std::optional<OldPlayerData::PlayerData> old = ReadOldPlayerData(xml->text, error);
  if (!old) {
    engine::Debug::LogError("invalid PlayerData format. " + error);
    // The raw text is stored before returning false, so a copy remains after the caller clears the
    // legacy keys.
    if (!store.SaveData<std::string>(legacykeys::kUnreadablePlayerData, xml->text))
      engine::Debug::LogError("The unreadable legacy PlayerData could not be kept aside.");
    return false;
  }
  std::optional<engine::JsonData> oldAchievements = ReadLegacyAchievements(store);

  auto record = std::make_unique<PlayerData>();
  CopyRecord(*old, *record);
  player.SetAchievementData(std::make_unique<engine::JsonData>(ConvertAchievements(oldAchievements ? &*oldAchievements : nullptr)));
  player.SetPlayerData(std::move(record));
  player.PlayerData()->InitialPlayerData();
  // Works on the record the player now owns, since the local pointer was moved away above.
  ClearOldFoundFlags(*player.PlayerData());
  engine::Debug::Log("Load legacy playerData success.");
  static_cast<void>(player.DataRoot());
  return true;
}

void ClearLegacyPlayerData(IPersistent& store) {
  static_cast<void>(store.RemoveData(legacykeys::kPlayerData));
  static_cast<void>(store.RemoveData(legacykeys::kAchievementData));
}

}  // namespace vh
