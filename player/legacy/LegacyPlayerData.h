#pragma once
// The legacy player record in the settings store: read once, converted into the current
// record and achievement object, and removed only after the converted record is in the save
// file. An unreadable one is kept aside under its own key before it goes.
#include <string>

namespace vh {

class IPersistent;
class Player;

namespace legacykeys {
inline constexpr const char* kPlayerData = "PlayerData";
inline constexpr const char* kAchievementData = "AchievementData";
// Where an unreadable legacy record's text is kept.
inline constexpr const char* kUnreadablePlayerData = "PlayerData.unreadable";
}  // namespace legacykeys

// Either legacy key is in the store.
bool HasLegacyPlayerData(IPersistent& store);
// Converts the legacy record into the player's data (record, achievement object, save root);
// false when there is none or it does not read (logged, and kept aside).
[[nodiscard]] bool LoadLegacyPlayerData(Player& player, IPersistent& store);
// Removes both legacy keys.
void ClearLegacyPlayerData(IPersistent& store);

}  // namespace vh
