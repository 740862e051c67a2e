#pragma once
// The network log: lines are cached and posted in batches to the log server once the player is
// logged in; before that the cache is emptied whenever it reaches MaxLog lines.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/ILog.h"
#include "core/net/IAuthBridge.h"
#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"

namespace vh {

class LogManager;

class NetLogHandler final : public ILog {
 public:
  int MaxLog = 100;
  int Timeout = 4;

  // Starts the periodic task on the manager's component.
  NetLogHandler(LogManager* manager, AuthProvider auth);
  ~NetLogHandler() override;

  void LogFormat(engine::LogType type, std::string_view line) override;
  void Release() override {}

  std::size_t CachedCount() const { return mLogCache.size(); }

 private:
  engine::Task UpdateLog();
  void Post();

  LogManager* mManager;
  AuthProvider mAuth;
  std::vector<std::string> mLogCache;
  std::string mNetLogAddress;
  bool mOnLogProc = false;
  std::optional<std::string> mId;
  std::shared_ptr<int> mFailures = std::make_shared<int>(0);
  engine::TaskHandle mTask;
};

}  // namespace vh
