/*
 * Sends each log message to one replaceable handler and then to the registered receivers. The
 * shorthand calls all end in Write, which holds the lock across both steps, so messages from
 * different threads do not interleave. Handler, receivers and the next id live in one state
 * object, built at first use.
 */
#include "platform/log/Debug.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
  // Recursive because Write calls RaiseLogReceived with the lock held, and because a handler or
  // receiver may log or change registrations on the same thread. A receiver that logs at each
  // message would never come to an end.
  std::recursive_mutex mutex;
  std::shared_ptr<ILogHandler> handler = std::make_shared<StderrLogHandler>();
  std::vector<std::pair<int, Debug::ReceivedHandler>> received;
  int nextId = 1;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void StderrLogHandler::LogFormat(LogType type, std::string_view message) {
  // The message view need not end in a null character, so its length is passed along; the type
  // names are literals and do end in one. An error "disk full" prints as "<Error>:disk full".
  std::fprintf(stderr, "<%s>:%.*s\n", LogTypeName(type).data(), static_cast<int>(message.size()), message.data());
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogAssertion(std::string_view message) { Write(LogType::Assert, message); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }

void Debug::Write(LogType type, std::string_view message) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // With a null handler nothing is printed, but the receivers are still told.
  if (state.handler) state.handler->LogFormat(type, message);
  RaiseLogReceived(message, "", type);
}

std::shared_ptr<ILogHandler> Debug::GetLogHandler() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.handler;
}

void Debug::SetLogHandler(std::shared_ptr<ILogHandler> handler) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.handler = std::move(handler);
}

int Debug::AddLogReceived(ReceivedHandler handler) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
  // receiver.
  int id = state.nextId++;
  state.received.emplace_back(id, std::move(handler));
  return id;
}

void Debug::RemoveLogReceived(int id) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.received, [id](const auto& entry) { return entry.first == id; });
}

void Debug::RaiseLogReceived(std::string_view message, std::string_view stackTrace, LogType type) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // A snapshot, so a receiver may remove itself while being told.
  auto receivers = state.received;
  // One removed during this round is still told of this message; one added during it hears only
  // later ones.
  for (auto& [id, receiver] : receivers) receiver(message, stackTrace, type);
}

}  // namespace engine
