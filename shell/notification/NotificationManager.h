#pragma once
// The pending local notifications by tag. When the game pauses, listeners may add entries, then
// what the backend scheduled before is cancelled and every entry still in the future is
// scheduled; entries already due are dropped. When the game resumes, the backend's
// notifications are cancelled and the table is emptied.
#include <map>
#include <memory>
#include <string>

#include "core/time/DateTime.h"
#include "platform/object/Component.h"
#include "platform/object/Delegate.h"
#include "shell/notification/LocalNotificationInterface.h"

namespace vh {

class NotificationManager : public engine::Component {
 public:
  using TimeSpan = LocalNotificationInterface::TimeSpan;
  struct LocalNotificationData {
    DateTime time;  // local time when it is due
    std::string title;
    std::string message;
  };

  NotificationManager();
  ~NotificationManager() override;
  static NotificationManager* GetSingleton();

  engine::Delegate<void()> GenerateNotification;

  // The entry due at now plus delay replaces the tag's entry.
  void SetNotification(const std::string& tag, TimeSpan delay, const std::string& title, const std::string& message);
  void RemoveNotification(const std::string& tag);
  const std::map<std::string, LocalNotificationData>& Notifications() const { return mLocalNotificationDataMap; }
  // Tests give the manager a recording backend.
  void SetBackend(std::unique_ptr<LocalNotificationInterface> backend) { mNotification = std::move(backend); }

  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ScheduleNotification();

  static NotificationManager* msThis;
  std::unique_ptr<LocalNotificationInterface> mNotification;
  std::map<std::string, LocalNotificationData> mLocalNotificationDataMap;
};

}  // namespace vh
