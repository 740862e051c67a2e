/*
 * Schedules and cancels local notifications through static methods of an Android class. The short
 * SendNotification takes its id from the shared counter mId and hands over to the full overload;
 * that one, the repeating form and the cancelling form all go through Call. ClearNotification
 * walks the same counter.
 */
#include "shell/notification/AndroidLocalNotification.h"

#include <vector>

#include "platform/android/AndroidPlatform.h"

namespace vh {
namespace {

using engine::AndroidValue;

// Packs the color as 0xRRGGBB: red 255, green 128, blue 0 gives 16711680 + 32768 + 0 = 16744448.
int Rgb(AndroidLocalNotification::Color color) { return color.r * 65536 + color.g * 256 + color.b; }

void Call(const char* method, const std::vector<AndroidValue>& args) {
  engine::IAndroidBridge& bridge = engine::AndroidPlatform::Bridge();
  // Where the class is absent the request is dropped silently, with no result for the caller.
  if (!bridge.HasClass(AndroidLocalNotification::fullClassName)) return;
  bridge.CallStatic(AndroidLocalNotification::fullClassName, method, args);
}

}  // namespace

void AndroidLocalNotification::SendNotification(TimeSpan delay, const std::string& title, const std::string& message) {
  ++mId;
  const auto seconds = static_cast<std::int64_t>(delay.count());
  SendNotification(mId, seconds, title, message, Color{}, true, true, true, "icon", "icon",
                   NotificationExecuteMode::Inexact);
}

void AndroidLocalNotification::ClearNotification() {
  // After three short sends this cancels ids 1, 2 and 3, and the next send starts at 1 again; with
  // the counter at 0 nothing is called.
  for (int i = 1; i <= mId; ++i) CancelNotification(i);
  mId = 0;
}

void AndroidLocalNotification::SendNotification(int id, std::int64_t delaySeconds, const std::string& title,
                                                const std::string& message, Color color, bool sound, bool vibrate,
                                                bool lights, const std::string& bigIcon, const std::string& smallIcon,
                                                NotificationExecuteMode executeMode) {
  // Arguments go by position. The delay is turned into milliseconds in 64 bits, so 90 becomes
  // 90000, and flags travel as 1 or 0.
  Call("SetNotification", {id, delaySeconds * 1000, title, message, message, sound ? 1 : 0, vibrate ? 1 : 0,
                           lights ? 1 : 0, bigIcon, smallIcon, Rgb(color), static_cast<int>(executeMode),
                           std::string(mainActivityClassName)});
}

void AndroidLocalNotification::SendRepeatingNotification(int id, std::int64_t delaySeconds, std::int64_t timeoutSeconds,
                                                         const std::string& title, const std::string& message,
                                                         Color color, bool sound, bool vibrate, bool lights,
                                                         const std::string& bigIcon, const std::string& smallIcon) {
  // Here the repeat interval, also in milliseconds, follows the second message, and there is no
  // execute mode.
  Call("SetRepeatingNotification", {id, delaySeconds * 1000, title, message, message, timeoutSeconds * 1000,
                                    sound ? 1 : 0, vibrate ? 1 : 0, lights ? 1 : 0, bigIcon, smallIcon, Rgb(color),
                                    std::string(mainActivityClassName)});
}

void AndroidLocalNotification::CancelNotification(int id) { Call("CancelNotification", {id}); }

}  // namespace vh
