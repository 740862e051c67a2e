// The player save file once deciphered: the save root's JSON object, its record text read into
// the real player record (with the sign-field retry) and its achievement text parsed. A save
// that loads must write a save root that loads back to the same texts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/data/JsonMapper.h"
#include "player/data/PlayerDataRootCollections.h"
#include "player/data/PlayerDataText.h"
#include "tests/fuzz/support/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vhfuzz::FuzzGame::Get();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::JsonResult<vh::PlayerDataRootCollections> root = vh::PlayerDataRootCollections::FromJson(text);
  if (!root.Ok() || !root.value->PlayerData || !root.value->AchievementData) return 0;
  engine::JsonResult<vh::PlayerData> record = vh::ReadPlayerData(*root.value->PlayerData);
  engine::JsonResult<engine::JsonData> achievements = engine::JsonData::Parse(*root.value->AchievementData);
  if (!record.Ok() || !achievements.Ok()) return 0;

  vh::PlayerData& player = *record.value;
  player.InitialDirtyData(nullptr);
  player.GetIcon();
  player.Dirty();
  player.ClearDirty();
  root.value->Initial(&player, &*achievements.value);
  std::string written = root.value->ToNetJsonData().ToJson(true);

  engine::JsonResult<vh::PlayerDataRootCollections> again = vh::PlayerDataRootCollections::FromJson(written);
  if (!again.Ok() || !again.value->PlayerData || !again.value->AchievementData) std::abort();
  engine::JsonResult<vh::PlayerData> reread = vh::ReadPlayerData(*again.value->PlayerData);
  if (!reread.Ok() || engine::JsonMapper::ToJson(*reread.value) != *again.value->PlayerData) std::abort();
  if (*again.value->AchievementData != achievements.value->ToJson()) std::abort();
  return 0;
}
