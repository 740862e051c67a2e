/*
 * Shows an activity as open or closed and swaps the two whenever a countdown runs out.
 * ShowCountdownTimeBySheet decides from a table row, checking the player's level before the week
 * days; ShowCountdownTimeBySrv decides from three stamps. Past their checks they enter one phase
 * of a pair, ActivityOpen with ActivityClose or ActivityOpenNet with ActivityCloseNet, and the
 * callback handed to CountdownText enters the other phase. The text ids and the days or stamps
 * must be set before a phase starts, because the phases read them from the members.
 */
#include "ui/activity/CountDownTimeWeek.h"

#include <charconv>

#include "core/config/TableManager.h"
#include "core/net/GameServer.h"
#include "core/switch/ServiceProvider.h"
#include "core/time/DateTimeUtil.h"
#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "ui/activity/IActivityPlayer.h"

namespace vh {
namespace {

const engine::Color kOpenTint{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 1.0f};

// The whole text must be one decimal number: "12" gives 12, while "12a", " 12", an empty text and
// a number too big for 64 bits give nothing.
std::optional<std::int64_t> ParseStamp(std::string_view text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Monday 1 to Sunday 7 of a moment read as local time.
int WeekdayNumber(std::int64_t stamp) {
  const int day = static_cast<int>(DateTimeUtil::ConvertTimestampToDateTime(stamp).dayOfWeek());
  // Sunday comes as 0 and becomes 7, so that it compares as later than Saturday's 6.
  return day == 0 ? 7 : day;
}

}  // namespace

std::int64_t CountDownTimeWeek::ServerTime() {
  GameServer* server = GameServer::GetSingleton();
  return server ? server->GetServerTime() : DateTimeUtil::GetTimeStamp();
}

void CountDownTimeWeek::RefreshLock(bool isLock) {
  if (engine::Image* icon = IconImage.get()) icon->SetColor(isLock ? kLockedTint : kOpenTint);
}

void CountDownTimeWeek::ShowCountdownTimeBySheet(int sceneId, bool climbingTower) {
  TableManager* tables = TableManager::GetSingleton();
  const engine::JsonData* sheet = tables ? tables->GetSheet("Scene", "Opened") : nullptr;
  const engine::JsonData* row = sheet ? sheet->Find(std::to_string(sceneId)) : nullptr;
  const engine::JsonData* level = row ? row->Find("Level") : nullptr;
  const engine::JsonData* week = row ? row->Find("Week") : nullptr;
  // A missing table manager, sheet, row or column arrives here as a null pointer, so one check
  // covers the whole chain and leaves the icon locked.
  if (!level || !level->IsInteger() || !week || !week->IsString()) {
    engine::Debug::LogError("Not found sceneId: " + std::to_string(sceneId));
    RefreshLock(true);
    return;
  }
  IActivityPlayer* player = ServiceProvider<IActivityPlayer>::Get();
  // Without player data the level counts as 0, so a row that asks for level 1 or more stays
  // locked. A negative level in the row asks for nothing.
  const std::int64_t playerLevel = player && player->Level() ? *player->Level() : 0;
  if (level->GetLong() >= 0 && playerLevel < level->GetLong()) {
    RefreshLock(true);
    return;
  }
  // Outside the tower the level alone decides, and the days in Week are not parsed.
  if (!climbingTower) {
    RefreshLock(false);
    return;
  }
  const std::string& days = week->GetString();
  // Only the first and last entries count: "1,3,5" gives 1 and 5, and a lone "3" gives 3 for both.
  // A space beside either number makes its parse fail.
  auto first = ParseStamp(days.substr(0, days.find(',')));
  auto last = ParseStamp(days.substr(days.rfind(',') == std::string::npos ? 0 : days.rfind(',') + 1));
  if (!first || !last || *first < 1 || *first > 8 || *last < 1 || *last > 7) {
    engine::Debug::LogError("Scene/Opened row " + std::to_string(sceneId) + " has a bad Week: " + days);
    RefreshLock(true);
    return;
  }
  if (LanguageTextBox* desc = Desc.get()) desc->gameObject()->SetActive(true);
  if (CountdownText* time = Time.get()) time->gameObject()->SetActive(true);
  StartTextId = kActivityOpenTextId;
  EndTextId = kActivityClosedTextId;
  // Both wrap into 0 to 6 with Sunday at 0, and the start is taken one lower than its number:
  // "1,5" gives start 0 and end 5, and a last day of 7 gives end 0.
  StartTime = static_cast<DayOfWeek>((*first - 1) % 7);
  EndTime = static_cast<DayOfWeek>(*last % 7);
  if (*last < WeekdayNumber(ServerTime())) ActivityClose();
  else ActivityOpen();
}

void CountDownTimeWeek::ShowPhase(int textId, bool open) {
  if (LanguageTextBox* desc = Desc.get()) {
    desc->SetTextId(textId);
    desc->RefreshText();
  }
  RefreshLock(!open);
}

void CountDownTimeWeek::ActivityOpen() {
  ShowPhase(StartTextId, true);
  // The callback is kept by the CountdownText, not by this widget, so it reaches the widget
  // through a Ref and does nothing when get() gives null.
  engine::Ref<CountDownTimeWeek> self(this);
  if (CountdownText* time = Time.get())
    time->SetCountdown(DateTimeUtil::GetDValueWeekTime(std::to_string(ServerTime()), EndTime, false),
                       [self] { if (CountDownTimeWeek* widget = self.get()) widget->ActivityClose(); }, TimeShowType);
}

void CountDownTimeWeek::ActivityClose() {
  ShowPhase(EndTextId, false);
  engine::Ref<CountDownTimeWeek> self(this);
  if (CountdownText* time = Time.get())
    time->SetCountdown(DateTimeUtil::GetDValueWeekTime(std::to_string(ServerTime()), StartTime, true),
                       [self] { if (CountDownTimeWeek* widget = self.get()) widget->ActivityOpen(); }, TimeShowType);
}

void CountDownTimeWeek::ShowCountdownTimeBySrv(const std::string& utcnow, const std::string& utcstarttime,
                                               const std::string& utcendtime) {
  // An empty utcnow is passed over without a log line, while a stamp that does not parse is
  // logged; both leave the members as they were.
  if (utcnow.empty()) return;
  auto now = ParseStamp(utcnow);
  auto start = ParseStamp(utcstarttime);
  auto end = ParseStamp(utcendtime);
  if (!now || !start || !end) {
    engine::Debug::LogError("Bad activity period: " + utcnow + " " + utcstarttime + " " + utcendtime);
    return;
  }
  if (LanguageTextBox* desc = Desc.get()) desc->gameObject()->SetActive(true);
  if (CountdownText* time = Time.get()) time->gameObject()->SetActive(true);
  mUtcNow = *now;
  mUtcStart = *start;
  mUtcEnd = *end;
  StartTextId = kActivityOpenTextId;
  EndTextId = kActivityClosedTextId;
  if (mUtcNow < mUtcStart) ActivityCloseNet();
  else ActivityOpenNet();
}

void CountDownTimeWeek::ActivityCloseNet() {
  ShowPhase(EndTextId, false);
  engine::Ref<CountDownTimeWeek> self(this);
  if (CountdownText* time = Time.get())
    time->SetCountdown(mUtcStart - mUtcNow, [self] {
      if (CountDownTimeWeek* widget = self.get()) {
        // The open phase subtracts mUtcNow from mUtcEnd, so the time is read afresh first; the old
        // value would add the whole closed phase to the countdown.
        widget->mUtcNow = ServerTime();
        widget->ActivityOpenNet();
      }
    }, TimeShowType);
}

void CountDownTimeWeek::ActivityOpenNet() {
  ShowPhase(StartTextId, true);
  engine::Ref<CountDownTimeWeek> self(this);
  if (CountdownText* time = Time.get())
    time->SetCountdown(mUtcEnd - mUtcNow, [self] {
      if (CountDownTimeWeek* widget = self.get()) {
        // Both ends move by seven days, so the period keeps its length: 1000 to 5000 becomes
        // 605800 to 609800. If the end had already passed when the phase began, the countdown was
        // negative, and the next Update of the CountdownText leads straight here.
        widget->mUtcStart += kActivityWeekSeconds;
        widget->mUtcEnd += kActivityWeekSeconds;
        widget->mUtcNow = ServerTime();
        widget->ActivityCloseNet();
      }
    }, TimeShowType);
}

}  // namespace vh
