#pragma once
// The engine logger: one replaceable handler plus a log-received event, callable from any thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// Text of a log type as the engine names it ("Error", "Log", ...).
std::string_view LogTypeName(LogType type);

class ILogHandler {
 public:
  virtual ~ILogHandler() = default;
  virtual void LogFormat(LogType type, std::string_view message) = 0;
};

// Writes "<Type>:message" lines to stderr; the handler installed when nothing else is.
class StderrLogHandler final : public ILogHandler {
 public:
  void LogFormat(LogType type, std::string_view message) override;
};

class Debug {
 public:
  using ReceivedHandler = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogAssertion(std::string_view message);
  static void LogException(std::string_view message);
  static void Write(LogType type, std::string_view message);

  // The handler every line goes through; handlers that wrap another keep the previous one.
  static std::shared_ptr<ILogHandler> GetLogHandler();
  static void SetLogHandler(std::shared_ptr<ILogHandler> handler);

  // Log-received event: told of every line after the handler ran. Returns an id for removal.
  static int AddLogReceived(ReceivedHandler handler);
  static void RemoveLogReceived(int id);

  // Raises the log-received event only; handlers use it once they have written a line.
  static void RaiseLogReceived(std::string_view message, std::string_view stackTrace, LogType type);
};

}  // namespace engine
