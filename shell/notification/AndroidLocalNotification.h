#pragma once
// Local notifications through static calls on the Android notification plugin's class. Ids run
// from 1 after each clear; a call whose class is not found (on Linux) does nothing.
#include <cstdint>
#include <string>

#include "shell/notification/LocalNotificationInterface.h"

namespace vh {

class AndroidLocalNotification final : public LocalNotificationInterface {
 public:
  enum class NotificationExecuteMode : int { Inexact = 0, Exact = 1, ExactAndAllowWhileIdle = 2 };
  struct Color {
    int r = 255, g = 255, b = 255;
  };

  static constexpr const char* fullClassName = "com.vesperhollow.notification.LocalNotification";
  static constexpr const char* mainActivityClassName = "com.vesperhollow.game.MainActivity";

  // Whole seconds of the delay, times 1000; white, with sound, vibration and lights, icon "icon".
  void SendNotification(TimeSpan delay, const std::string& title, const std::string& message) override;
  // Cancels the ids 1 to id, then counts again from 0.
  void ClearNotification() override;

  static void SendNotification(int id, std::int64_t delaySeconds, const std::string& title, const std::string& message,
                               Color color, bool sound, bool vibrate, bool lights, const std::string& bigIcon,
                               const std::string& smallIcon, NotificationExecuteMode executeMode);
  static void SendRepeatingNotification(int id, std::int64_t delaySeconds, std::int64_t timeoutSeconds,
                                        const std::string& title, const std::string& message, Color color, bool sound,
                                        bool vibrate, bool lights, const std::string& bigIcon,
                                        const std::string& smallIcon);
  static void CancelNotification(int id);

  int id() const { return mId; }

 private:
  int mId = 0;
};

}  // namespace vh
