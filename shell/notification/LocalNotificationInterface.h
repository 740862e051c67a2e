#pragma once
// A backend that schedules local notifications on the device.
#include <chrono>
#include <string>

namespace vh {

class LocalNotificationInterface {
 public:
  using TimeSpan = std::chrono::duration<double>;

  virtual ~LocalNotificationInterface() = default;
  virtual void SendNotification(TimeSpan delay, const std::string& title, const std::string& message) = 0;
  virtual void ClearNotification() = 0;
};

}  // namespace vh
