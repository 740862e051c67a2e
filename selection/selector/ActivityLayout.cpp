/*
 * Chooses the activity scenes for a weekday and keeps the answer for the current player. SceneIds
 * is the usual way in: it takes the weekday from Today, the sheet from the tables and SuccessOf as
 * the win counter, and passes all three to Pick. Pick reads nothing global, so it can be called
 * with any sheet, day and counter. The cached list is static and shared by all callers.
 */
#include "selection/selector/ActivityLayout.h"

#include <charconv>

#include "core/config/TableManager.h"
#include "core/time/DateTimeUtil.h"
#include "platform/data/JsonData.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"

namespace vh {
namespace {

// Cells may hold text or whole numbers, and both come out as text, so a Week of 135 and one of
// "135" read alike. A missing cell or another type gives an empty text.
std::string Text(const engine::JsonData& row, const char* column) {
  const engine::JsonData* value = row.Find(column);
  if (!value) return {};
  if (value->IsString()) return value->GetString();
  if (value->IsInteger()) return std::to_string(value->GetLong());
  return {};
}

// A missing or unreadable cell leaves the 0 in place, which Pick takes as no condition.
int Number(const engine::JsonData& row, const char* column) {
  const std::string text = Text(row, column);
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// Empty parts are dropped: "12,,15" gives "12" and "15", and a trailing comma adds nothing. Blanks
// are kept, so "12, 15" yields " 15", which a strict number parse refuses.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    if (comma > start) parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return parts;
}

// An unknown scene or a missing player record counts as no win, so a row that depends on it is
// passed over.
int SuccessOf(int sceneId) {
  SceneManager* scenes = SceneManager::GetSingleton();
  PlayerData* record = CurrentRecord();
  auto info = scenes ? scenes->GetSceneInfo(sceneId) : nullptr;
  SceneData* data = info && record ? record->GetOrNewScene(info->SceneName()) : nullptr;
  return data ? static_cast<int>(data->success) : 0;
}

}  // namespace

std::vector<std::string> ActivityLayout::Pick(const engine::JsonData* sheet, int weekday, const std::function<int(int)>& success) {
  if (!sheet || (!sheet->IsObject() && !sheet->IsArray())) return {};
  // The day is matched as a digit of the text ("135", "1,3,5"); the text is never a pattern.
  const char day = static_cast<char>('0' + weekday);
  for (std::size_t i = 0; i < sheet->Count(); ++i) {
    const engine::JsonData& row = sheet->At(i);
    if (!row.IsObject() || Text(row, "Week").find(day) == std::string::npos) continue;
    const int completed = Number(row, "SceneCompleted");
    // Both 0 and 2 wins fail the condition. The search then goes on, so a later row for the same
    // day can still be chosen.
    if (completed != 0 && success(completed) != 1) continue;
    return Split(Text(row, "Scenes"));
  }
  return {};
}

// Day 0 gives (0 + 3) % 7 + 1 = 4, Thursday; day -1 gives 3, Wednesday.
int ActivityLayout::Today() {
  const std::int64_t local = DateTimeUtil::GetTimeStamp() + DateTimeUtil::GetLocalTimeZoneOffset();
  std::int64_t days = local / DateTimeUtil::oneDayTimestamps;
  // Integer division rounds towards zero, so a moment just before 1970 would land on day 0; the
  // step back puts it on day -1.
  if (local % DateTimeUtil::oneDayTimestamps < 0) --days;
  // 1 January 1970 was a Thursday.
  return static_cast<int>(((days + 3) % 7 + 7) % 7) + 1;
}

const std::vector<std::string>& ActivityLayout::SceneIds() {
  static std::vector<std::string> ids;
  static std::string owner;
  const Player* player = CurrentPlayer();
  const std::string user = player ? player->UserId : std::string();
  if (ids.empty() || owner != user) {
    TableManager* tables = TableManager::GetSingleton();
    ids = Pick(tables ? tables->GetSheet("Scene", "ActivityLayout") : nullptr, Today(), SuccessOf);
    owner = user;
  }
  // The reference points at the static list, which a later call may refill for another player;
  // copy it to keep it.
  return ids;
}

}  // namespace vh
