/*
 * Swaps the global log handler for a recorder on construction and puts the earlier one back on
 * destruction, so nested captures must end in reverse order. The counting and listing methods read
 * the recorder's lines.
 */
#include "tests/support/LogCapture.h"

#include <mutex>

namespace vhtest {

class LogCapture::Recorder final : public engine::ILogHandler {
 public:
  void LogFormat(engine::LogType type, std::string_view message) override {
    std::lock_guard lock(mutex);
    // Copies the text, since a view need not outlive the call.
    lines.push_back({type, std::string(message)});
  }
  std::mutex mutex;
  std::vector<LogLine> lines;
};

// The earlier handler is fetched before the recorder is installed; otherwise the destructor would
// put the recorder back.
LogCapture::LogCapture() : mRecorder(std::make_shared<Recorder>()), mPrevious(engine::Debug::GetLogHandler()) {
  engine::Debug::SetLogHandler(mRecorder);
}

LogCapture::~LogCapture() { engine::Debug::SetLogHandler(mPrevious); }

const std::vector<LogLine>& LogCapture::lines() const { return mRecorder->lines; }

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const auto& line : mRecorder->lines)
    if (line.message.find(text) != std::string::npos) ++n;
  return n;
}

int LogCapture::CountOfType(engine::LogType type) const {
  int n = 0;
  for (const auto& line : mRecorder->lines)
    if (line.type == type) ++n;
  return n;
}

std::vector<std::string> LogCapture::Messages() const {
  std::vector<std::string> out;
  for (const auto& line : mRecorder->lines) out.push_back(line.message);
  return out;
}

void LogCapture::Clear() { mRecorder->lines.clear(); }

}  // namespace vhtest
