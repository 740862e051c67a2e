/*
 * Connects the engine's log event to two optional sinks. Initial installs the prefix handler,
 * creates the sinks that are switched on and subscribes; from then on each line delivered on the
 * main thread is formatted once and given to both sinks, until Release unsubscribes.
 */
#include "core/log/LogManager.h"

#include "core/log/PrefixLogModifer.h"

namespace vh {

LogManager::~LogManager() { Release(); }

// The switches, the auth provider and the main thread's id are taken here, so the fields must be
// set before this call, and it has to run on the main thread.
void LogManager::Initial() {
  PrefixLogModifer::Install(kLogPrefix);
  mMainThread = std::this_thread::get_id();
  if (UseFileLog) mFileLogHandler = FileLogHandler::Create();
  if (UseNetLog) mNetLogHandler = std::make_unique<NetLogHandler>(this, mAuth);
  mReceivedId = engine::Debug::AddLogReceived(
      [this](std::string_view message, std::string_view stackTrace, engine::LogType type) {
        HandleLog(message, stackTrace, type);
      });
}

void LogManager::Release() {
  if (mReceivedId) engine::Debug::RemoveLogReceived(mReceivedId);
  // With the id at zero, the destructor's call after an explicit Release does not unsubscribe
  // twice.
  mReceivedId = 0;
  if (mFileLogHandler) mFileLogHandler->Release();
  if (mNetLogHandler) mNetLogHandler->Release();
}

std::string LogManager::PrefixedMessage(std::string_view message) {
  // The log-received event carries the text as it was logged: the prefix goes in here too.
  if (message.starts_with(kLogPrefix)) return std::string(message);
  return kLogPrefix + std::string(message);
}

std::string LogManager::FormatLine(std::string_view message, std::string_view stackTrace, engine::LogType type) {
  std::string line = "<" + std::string(engine::LogTypeName(type)) + ">:" + PrefixedMessage(message);
  if (type == engine::LogType::Error || type == engine::LogType::Exception) {
    line += "\n";
    line += stackTrace;
  }
  return line;
}

void LogManager::HandleLog(std::string_view message, std::string_view stackTrace, engine::LogType type) {
  if ((!mFileLogHandler && !mNetLogHandler) || std::this_thread::get_id() != mMainThread) return;
  std::string line = FormatLine(message, stackTrace, type);
  if (mFileLogHandler) mFileLogHandler->LogFormat(type, line);
  if (mNetLogHandler) mNetLogHandler->LogFormat(type, line);
}

}  // namespace vh
