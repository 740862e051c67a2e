#pragma once
// A debug console on the Top stack: shows the latest lines the engine's logger delivers and
// stays drawn above its siblings.
#include <deque>
#include <string>
#include <string_view>
#include <thread>

#include "platform/log/Debug.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class LogWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "LogWindow";

  // Set on the template.
  engine::Ref<engine::Text> LogText;
  int MaxLogCount = 50;

  static engine::GameObject* Show();

  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override;
  void OnDisappearance() override;
  void OnDestroy() override;

  // The console's line: "<Type>:message\n", errors and exceptions "[Type]:message\nstack\n".
  static std::string FormatLine(std::string_view message, std::string_view stackTrace, engine::LogType type);
  const std::deque<std::string>& Lines() const { return mLogBuff; }

 private:
  void HandleLog(std::string_view message, std::string_view stackTrace, engine::LogType type);
  void Refresh();
  void Unregister();

  std::deque<std::string> mLogBuff;
  int mReceivedId = 0;
  // The log-received event also fires on other threads; only main-thread lines are shown.
  std::thread::id mMainThread;
  bool mInHandler = false;
};

}  // namespace vh
