/*
 * Adds a prefix to each engine log message by wrapping the current handler.
 */
#include "core/log/PrefixLogModifer.h"

namespace vh {

void PrefixLogModifer::Install(const std::string& prefix) {
  auto current = engine::Debug::GetLogHandler();
  // Only the outermost handler is looked at; the same prefix there leaves the chain unchanged, so
  // messages are not prefixed twice.
  if (auto* installed = dynamic_cast<PrefixLogModifer*>(current.get()); installed && installed->prefix() == prefix) return;
  engine::Debug::SetLogHandler(std::make_shared<PrefixLogModifer>(prefix, std::move(current)));
}

void PrefixLogModifer::LogFormat(engine::LogType type, std::string_view message) {
  if (!mDefaultLogHandler) return;
  std::string text = mPrefix;
  text += message;
  mDefaultLogHandler->LogFormat(type, text);
}

}  // namespace vh
