#pragma once
// The remote configuration as the game-server client reads it; the configuration manager
// implements it.
#include <string>

namespace vh {

class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  virtual bool LoadSuccess() const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defVal) const = 0;
  virtual std::string GetPlatformString(const std::string& key, const std::string& defVal) const = 0;
};

}  // namespace vh
