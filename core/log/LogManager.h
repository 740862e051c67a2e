#pragma once
// Puts the game's prefix on every log line and copies each line the engine delivers into the
// daily log file and the network log, each switched on in the start scene.
#include <memory>
#include <string>
#include <thread>

#include "core/log/FileLogHandler.h"
#include "core/log/NetLogHandler.h"
#include "core/net/IAuthBridge.h"
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"

namespace vh {

inline constexpr const char* kLogPrefix = "<VesperHollow> ";

class LogManager : public Singleton<LogManager>, public IManagerBase {
 public:
  // Values of the start scene.
  bool UseNetLog = false;
  bool UseFileLog = false;
  std::string NetLogAddress;
  float NetLogRefreshTime = 0.5f;

  ~LogManager() override;

  // The account bridge the network log asks for the login and the account id.
  void SetAuthProvider(AuthProvider provider) { mAuth = std::move(provider); }

  void Initial() override;
  void Release() override;
  void HandleLog(std::string_view message, std::string_view stackTrace, engine::LogType type);

  FileLogHandler* FileLog() const { return mFileLogHandler.get(); }
  NetLogHandler* NetLog() const { return mNetLogHandler.get(); }

  // The sinks' line: "<Type>:message", errors and exceptions followed by "\n" and the stack trace.
  // The message as the engine's logger delivered it: with the game's prefix in front.
  static std::string PrefixedMessage(std::string_view message);
  static std::string FormatLine(std::string_view message, std::string_view stackTrace, engine::LogType type);

 private:
  std::unique_ptr<NetLogHandler> mNetLogHandler;
  std::unique_ptr<FileLogHandler> mFileLogHandler;
  AuthProvider mAuth;
  int mReceivedId = 0;
  // The sinks are main-thread objects; lines logged on other threads are not copied.
  std::thread::id mMainThread;
};

}  // namespace vh
