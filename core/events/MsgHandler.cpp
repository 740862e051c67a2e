/*
 * Queues named JSON messages and delivers them from a coroutine that wakes once per frame.
 * SendMessage only appends to the buffer; DispatchLoop calls Deliver, which takes the whole buffer
 * and runs each name's handlers in sending order. Nothing is delivered until Initial has started
 * the loop, so earlier messages wait in the buffer.
 */
#include "core/events/MsgHandler.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log/Debug.h"
#include "platform/loop/Task.h"

namespace vh {

struct MessageItem {
  // An owned copy, since the sender's view may be gone by the next frame.
  std::string Name;
  nlohmann::ordered_json Data;
};

MsgHandler::MsgHandler() = default;

// A task still running refers to this hub; it must not outlive it.
MsgHandler::~MsgHandler() { engine::StopCoroutine(mTask); }

void MsgHandler::Initial(engine::Component& host) {
  // Reset first, or a hub that was released before would leave the loop at its first test.
  mQuit = false;
  mTask = engine::StartCoroutine(&host, DispatchLoop());
}

// Only sets a flag that the loop tests after a pass, whereas the destructor stops the task
// outright.
void MsgHandler::Release() { mQuit = true; }

void MsgHandler::RegisterJsonMessage(std::string_view messageName, MessageCallback::OnMessageResponseHandler e) {
  auto it = mMessageCallbackMap.find(messageName);
  if (it == mMessageCallbackMap.end()) it = mMessageCallbackMap.emplace(std::string(messageName), MessageCallback{}).first;
  it->second.MessageResponse.Add(std::move(e));
}

void MsgHandler::UnregisterJsonMessage(std::string_view messageName, const MessageCallback::OnMessageResponseHandler& e) {
  auto it = mMessageCallbackMap.find(messageName);
  if (it == mMessageCallbackMap.end()) {
    engine::Debug::LogWarning(std::string(kUnregisterFailed) + std::string(messageName));
    return;
  }
  it->second.MessageResponse.Remove(e);
}

void MsgHandler::SendMessage(std::string_view messageName, nlohmann::ordered_json data) {
  mMessageBuffer.push_back(MessageItem{std::string(messageName), std::move(data)});
}

engine::Task MsgHandler::DispatchLoop() {
  while (!mQuit) {
    co_await engine::NextFrame{};
    Deliver();
  }
}

void MsgHandler::Deliver() {
  // Swapped out first, so messages sent by the handlers wait for the next pass.
  std::vector<MessageItem> items;
  items.swap(mMessageBuffer);
  for (const MessageItem& item : items) {
    auto it = mMessageCallbackMap.find(item.Name);
    // A message whose name has no entry by now is dropped, not kept for a later registration.
    if (it == mMessageCallbackMap.end()) continue;
    std::string message;
    // Caught per message: an escaping exception would lose the remaining items, which have already
    // left the buffer.
    try {
      it->second.Touch(item.Data);
      continue;
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
      message = "unknown exception";
    }
    engine::Debug::LogWarning(message + kHandlerFailedSeparator + item.Name);
  }
}

nlohmann::ordered_json MsgHandler::MsgData(std::string_view key, int value) {
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  data[std::string(key)] = value;
  return data;
}

// JSON numbers are held as double, so 0.1f is stored as about 0.100000001.
nlohmann::ordered_json MsgHandler::MsgData(std::string_view key, float value) {
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  data[std::string(key)] = value;
  return data;
}

nlohmann::ordered_json MsgHandler::MsgData(std::string_view key, std::string_view value) {
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  data[std::string(key)] = std::string(value);
  return data;
}

// Without this overload a string literal would pick the bool version, because pointer to bool is a
// built-in conversion and beats the one to string_view. Null becomes an empty string.
nlohmann::ordered_json MsgHandler::MsgData(std::string_view key, const char* value) {
  return MsgData(key, std::string_view(value ? value : ""));
}

nlohmann::ordered_json MsgHandler::MsgData(std::string_view key, bool value) {
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  data[std::string(key)] = value;
  return data;
}

}  // namespace vh
