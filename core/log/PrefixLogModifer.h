#pragma once
// Puts the game's prefix in front of every message and hands it on to the handler the engine
// logger had before.
#include <memory>
#include <string>

#include "platform/log/Debug.h"

namespace vh {

class PrefixLogModifer final : public engine::ILogHandler {
 public:
  PrefixLogModifer(std::string prefix, std::shared_ptr<engine::ILogHandler> defaultLogHandler)
      : mPrefix(std::move(prefix)), mDefaultLogHandler(std::move(defaultLogHandler)) {}

  // Wraps the engine logger's current handler, unless it already carries this prefix.
  static void Install(const std::string& prefix);

  void LogFormat(engine::LogType type, std::string_view message) override;
  const std::string& prefix() const { return mPrefix; }

 private:
  std::string mPrefix;
  std::shared_ptr<engine::ILogHandler> mDefaultLogHandler;
};

}  // namespace vh
