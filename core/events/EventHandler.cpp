/*
 * Keeps one handler list per event name and runs it synchronously on the raiser's stack.
 * Registering creates the list on first use; unregistering and raising only look it up, so neither
 * adds an entry for an unknown name. An exception from a handler is turned into one error line.
 */
#include "core/events/EventHandler.h"

#include <exception>

#include "platform/log/Debug.h"

namespace vh {

void EventHandler::RegisterJsonEvent(std::string_view EventName, EventCallback::OnEventResponseHandler e) {
  auto it = mEventCallbackMap.find(EventName);
  // The map's transparent comparator searches with the view directly; a std::string is built only
  // for a new name.
  if (it == mEventCallbackMap.end()) it = mEventCallbackMap.emplace(std::string(EventName), EventCallback{}).first;
  it->second.EventResponse.Add(std::move(e));
}

void EventHandler::UnregisterJsonEvent(std::string_view EventName, const EventCallback::OnEventResponseHandler& e) {
  auto it = mEventCallbackMap.find(EventName);
  if (it == mEventCallbackMap.end()) {
    engine::Debug::LogWarning(std::string(kUnregisterFailed) + std::string(EventName));
    return;
  }
  it->second.EventResponse.Remove(e);
}

void EventHandler::ExecuteEvent(std::string_view EventName, const std::any& data) {
  auto it = mEventCallbackMap.find(EventName);
  if (it == mEventCallbackMap.end()) return;
  std::string message;
  try {
    it->second.Touch(data);
    return;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown exception";
  }
  // C++ exceptions carry no stack trace, so the trace after the line break is empty.
  engine::Debug::LogError(message + kHandlerFailedSeparator + std::string(EventName) + "\n");
}

}  // namespace vh
