#pragma once
// A scene's synchronous event hub keyed by event name (exact, case-sensitive).
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/events/EventCallback.h"

namespace vh {

class EventHandler {
 public:
  static constexpr const char* kUnregisterFailed = "Failed to Unregister Event:";
  static constexpr const char* kHandlerFailedSeparator = "  msg:";

  void RegisterJsonEvent(std::string_view EventName, EventCallback::OnEventResponseHandler e);
  // A name never registered logs a warning; a handler not in the list is ignored.
  void UnregisterJsonEvent(std::string_view EventName, const EventCallback::OnEventResponseHandler& e);
  // Runs the handlers now; a throwing handler is logged, skips the rest of this call and never
  // reaches the caller.
  void ExecuteEvent(std::string_view EventName, const std::any& data = {});

 private:
  // Holders are never removed, so a running call's holder outlives any registration.
  std::map<std::string, EventCallback, std::less<>> mEventCallbackMap;
};

}  // namespace vh
