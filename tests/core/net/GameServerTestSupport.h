#pragma once
// Fakes of the game-server suites: a configuration and an account bridge that tests set.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/net/IAuthBridge.h"
#include "core/net/IRemoteConfig.h"
#include "platform/object/Component.h"

namespace nettest {

class FakeConfig : public engine::Component, public vh::IRemoteConfig {
 public:
  bool loaded = true;
  std::map<std::string, std::string> values;
  bool LoadSuccess() const override { return loaded; }
  std::string GetString(const std::string& key, const std::string& defVal) const override {
    auto it = values.find(key);
    return it == values.end() ? defVal : it->second;
  }
  std::string GetPlatformString(const std::string& key, const std::string& defVal) const override {
    return GetString("Android" + key, defVal);
  }
};

class FakeAuth : public vh::IAuthBridge {
 public:
  std::string id = "player-1";
  std::string key = "secret-session-key";
  bool loggedIn = true;
  std::vector<std::pair<std::string, std::string>> events;
  std::string GetId() override { return id; }
  std::string GetKey() override { return key; }
  bool IsLoginSuccessed() override { return loggedIn; }
  void TraceEvent(const std::string& eventName, const std::string& properties) override {
    events.emplace_back(eventName, properties);
  }
};

}  // namespace nettest
