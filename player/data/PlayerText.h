/*
 * Holds the fixed wording that the record's code joins with scene names and other values when it
 * logs, plus one text number for the language table. Being inline, the constants can be included
 * in many sources and remain single definitions.
 */
#pragma once
// Log lines and texts of the player record, named once.
namespace vh::playertext {

// Logged before the second reading, so it appears even when that one succeeds.
inline constexpr const char* kSignDataError = "playerData signData error.";
inline constexpr const char* kUnserializeError = "Failed to unserialize of DataRoot.";
inline constexpr const char* kLoadSuccess = "Load local playerData success.";
inline constexpr const char* kNewPlayerData = "New local PlayerData has set.";
inline constexpr const char* kNoFoundScene = "No found scene:";
// Has no trailing space: for "garbage" the log reads "Don't Need save data.garbage".
inline constexpr const char* kNoNeedSave = "Don't Need save data.";
inline constexpr const char* kLastLoginTime = "lastLoginTime = ";
inline constexpr const char* kOldPlayerLevel = "old player level initial: ";
inline constexpr const char* kNoFoundSceneQuery = "no found scene: ";
inline constexpr const char* kNotFoundSceneInfo = "not found SceneInfo: ";
inline constexpr const char* kAddGoldThroughBag = "Do not use this function to add gold coins!!!";
inline constexpr const char* kItemStateError = "Item State error:";
inline constexpr const char* kItemNotUnique = "Item is Not unique: ";
inline constexpr const char* kStaminaNotFinite = "Stamina amount is not a finite number: ";
// GetNickname looks this up when the record's nickname is empty.
inline constexpr int kDefaultNicknameText = 1207;

}  // namespace vh::playertext
