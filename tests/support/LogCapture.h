#pragma once
// Records every log line while it lives, and keeps them off the test output.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Debug.h"

namespace vhtest {

struct LogLine {
  engine::LogType type;
  std::string message;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const;
  // Lines whose message contains the text.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  int CountOfType(engine::LogType type) const;
  std::vector<std::string> Messages() const;
  void Clear();

 private:
  class Recorder;
  std::shared_ptr<Recorder> mRecorder;
  std::shared_ptr<engine::ILogHandler> mPrevious;
};

}  // namespace vhtest
