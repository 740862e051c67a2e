#pragma once
// A device for the player window suites: the player managers over small tables with a new
// record, the window layer over the demo bundles as the build makes them, an event system with
// a scripted input driver, the fake award pipeline and advertiser, and a follow recorder.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/InputDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/FakeAwardPipeline.h"
#include "tests/support/player/PlayerTestWorld.h"
#include "tests/support/playerwindows/PlayerFollowRecorder.h"
#include "tests/support/scene/FakeAdvertiser.h"

namespace engine {
class GameObject;
}

namespace vh {
class PlayerData;
class WindowStack;
}  // namespace vh

namespace vhtest {

class PlayerWindowWorld {
 public:
  // The player world's tables with the demo item sheet.
  static nlohmann::ordered_json DefaultTables();

  explicit PlayerWindowWorld(const nlohmann::ordered_json& tables = DefaultTables());
  ~PlayerWindowWorld();
  PlayerWindowWorld(const PlayerWindowWorld&) = delete;
  PlayerWindowWorld& operator=(const PlayerWindowWorld&) = delete;

  TestGame& game() { return mGame; }
  LogCapture& log() { return mLog; }
  PlayerTestWorld& players() { return *mPlayers; }
  vh::PlayerData& record();
  FakeAwardPipeline& awards() { return *mAwards; }
  FakeAdvertiser& adverts() { return mAdverts; }
  PlayerFollowRecorder& follow() { return *mFollow; }
  vh::WindowStack* active() const { return mActive; }

  // Opens a window on the active stack and steps a frame; null when it did not open.
  engine::GameObject* Open(const std::string& name, const std::string& group, const std::vector<std::any>& params = {});
  // The window object of that name on the active stack, or null.
  engine::GameObject* Window(const std::string& name) const;
  // The text ids of the message boxes opened so far.
  std::vector<int> MessageBoxes() const;

  static engine::GameObject* Child(engine::GameObject* root, const std::string& path);
  // Taps the object through the event system and steps three frames.
  void Tap(engine::GameObject* target);
  void Tap(engine::GameObject* root, const std::string& path) { Tap(Child(root, path)); }
  void BackKey();

 private:
  TestGame mGame;
  LogCapture mLog;
  std::filesystem::path mRoot;
  std::unique_ptr<PlayerTestWorld> mPlayers;
  std::unique_ptr<FakeAwardPipeline> mAwards;
  std::shared_ptr<PlayerFollowRecorder> mFollow;
  engine::InputDriver mDriver;
  FakeAdvertiser mAdverts;
  vh::WindowStack* mActive = nullptr;
};

}  // namespace vhtest
