/*
 * Maps a record's JSON text and, if that fails, maps a copy with both sign members renamed.
 */
#include "player/data/PlayerDataText.h"

#include <string>

#include "platform/data/JsonMapper.h"
#include "platform/log/Debug.h"
#include "player/data/PlayerText.h"

namespace vh {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement is never searched again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

engine::JsonResult<PlayerData> ReadPlayerData(std::string_view text) {
  engine::JsonResult<PlayerData> read = engine::JsonMapper::ToObject<PlayerData>(text);
  if (read.Ok()) return read;
  engine::Debug::LogWarning(playertext::kSignDataError);
  std::string renamed(text);
  // Matching is case-sensitive, so this touches neither "lastSignData" nor the "oldSignData" it
  // writes.
  ReplaceAll(renamed, "signData", "oldSignData");
  ReplaceAll(renamed, "lastSignData", "oldLastSignData");
  return engine::JsonMapper::ToObject<PlayerData>(renamed);
}

}  // namespace vh
