/*
 * Keeps notifications in a table by tag and passes them to the backend only when the game pauses.
 * SetNotification and RemoveNotification change just the table, while OnApplicationPause drives
 * the cancelling and scheduling. Due times are stored as absolute local times, so
 * ScheduleNotification works out the remaining delay afresh at each pause.
 */
#include "shell/notification/NotificationManager.h"

#include <vector>

#include "platform/loop/ClockSource.h"
#include "shell/notification/AndroidLocalNotification.h"

namespace vh {
namespace {

DateTime LocalNow() { return DateTime(engine::WallClock::UnixMillis(), DateTimeKind::Utc).ToLocalTime(); }

}  // namespace

NotificationManager* NotificationManager::msThis = nullptr;

NotificationManager::NotificationManager() : mNotification(std::make_unique<AndroidLocalNotification>()) {
  msThis = this;
}

NotificationManager::~NotificationManager() {
  // Only the registered instance clears the pointer, so destroying an older manager leaves a newer
  // one reachable.
  if (msThis == this) msThis = nullptr;
}

NotificationManager* NotificationManager::GetSingleton() { return msThis; }

void NotificationManager::SetNotification(const std::string& tag, TimeSpan delay, const std::string& title,
                                          const std::string& message) {
  // The cast drops fractions of a millisecond: 2.5 s gives 2500, 0.0015 s gives 1.
  const auto millis = static_cast<std::int64_t>(delay.count() * 1000.0);
  mLocalNotificationDataMap[tag] = {LocalNow().AddMillis(millis), title, message};
}

void NotificationManager::RemoveNotification(const std::string& tag) { mLocalNotificationDataMap.erase(tag); }

void NotificationManager::Start() { mNotification->ClearNotification(); }

void NotificationManager::OnApplicationPause(bool paused) {
  if (paused) {
    GenerateNotification.Invoke();
    // Entries stay in the table after scheduling, so without this a second pause would schedule
    // them twice.
    mNotification->ClearNotification();
    ScheduleNotification();
  } else {
    mNotification->ClearNotification();
    mLocalNotificationDataMap.clear();
  }
}

void NotificationManager::ScheduleNotification() {
  const DateTime now = LocalNow();
  std::vector<std::string> due;
  for (const auto& [tag, data] : mLocalNotificationDataMap) {
    if (data.time.millis() <= now.millis()) {
      // Erasing inside the loop would invalidate its iterator, so due tags are collected and
      // erased afterwards.
      due.push_back(tag);
      continue;
    }
    mNotification->SendNotification(TimeSpan((data.time.millis() - now.millis()) / 1000.0), data.title, data.message);
  }
  for (const std::string& tag : due) mLocalNotificationDataMap.erase(tag);
}

}  // namespace vh
