#pragma once
// The managers the player record reads (tables, settings, texts, bag, event hub) over small
// test tables, a current player with a new record, and a fixed device id.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "player/data/IPlayerDevice.h"

namespace vh {
class BagManager;
class GameFollow;
class Myself;
class Player;
class PlayerData;
}  // namespace vh

namespace vhtest {

class FakePlayerDevice final : public vh::IPlayerDevice {
 public:
  std::string id = "device-A";
  std::string GetDeviceId() override { return id; }
};

class PlayerTestWorld {
 public:
  // Table "Table" (PlayerLevel 100/200/300, Master, Setting, PlayerLevelAward), table "Item"
  // and table "English" (text 1207). Without a player the suite makes its own.
  static nlohmann::ordered_json DefaultTables();

  explicit PlayerTestWorld(const nlohmann::ordered_json& tables = DefaultTables(), bool withPlayer = true);
  ~PlayerTestWorld();

  vh::Player& player();
  vh::Myself& myself() { return *mMyself; }
  vh::PlayerData& record();
  vh::BagManager& bag() { return *mBag; }
  vh::GameFollow& follow() { return *mFollow; }
  FakePlayerDevice& device() { return mDevice; }

 private:
  vh::BagManager* mBag = nullptr;
  vh::GameFollow* mFollow = nullptr;
  vh::Myself* mMyself = nullptr;
  FakePlayerDevice mDevice;
};

}  // namespace vhtest
