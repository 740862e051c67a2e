#pragma once
// Named-message queue of the hot-update scripts: messages sent during a frame are delivered
// together in the next one, to the handlers registered at delivery time. A message sent from
// inside a handler lands in the fresh buffer and is delivered in the frame after.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/events/MessageCallback.h"
#include "platform/loop/TaskRunner.h"

namespace engine {
class Component;
class Task;
}  // namespace engine

namespace vh {

struct MessageItem;

class MsgHandler {
 public:
  static constexpr const char* kUnregisterFailed = "Failed to Unregister Message:";
  static constexpr const char* kHandlerFailedSeparator = ",  msg:";

  MsgHandler();
  ~MsgHandler();
  MsgHandler(const MsgHandler&) = delete;
  MsgHandler& operator=(const MsgHandler&) = delete;

  // Starts the dispatch task on the host (the global object, so it outlives windows and scenes).
  void Initial(engine::Component& host);
  // The task ends after at most one more delivery pass.
  void Release();

  void RegisterJsonMessage(std::string_view messageName, MessageCallback::OnMessageResponseHandler e);
  void UnregisterJsonMessage(std::string_view messageName, const MessageCallback::OnMessageResponseHandler& e);
  // Queued; delivered in the next frame's pass.
  void SendMessage(std::string_view messageName, nlohmann::ordered_json data);

  // A one-member JSON object {key: value}, for message payloads.
  static nlohmann::ordered_json MsgData(std::string_view key, int value);
  static nlohmann::ordered_json MsgData(std::string_view key, float value);
  static nlohmann::ordered_json MsgData(std::string_view key, std::string_view value);
  static nlohmann::ordered_json MsgData(std::string_view key, const char* value);
  static nlohmann::ordered_json MsgData(std::string_view key, bool value);

 private:
  engine::Task DispatchLoop();
  void Deliver();

  std::map<std::string, MessageCallback, std::less<>> mMessageCallbackMap;
  std::vector<MessageItem> mMessageBuffer;
  bool mQuit = false;
  engine::TaskHandle mTask;
};

}  // namespace vh
