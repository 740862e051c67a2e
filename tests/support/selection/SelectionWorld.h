#pragma once
// The managers the selection windows use over small tables, a current player with a new
// record, the window layer over the demo bundles as the build makes them, an event system with
// a scripted input driver, the award manager and the ghost manager.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ui/InputDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/PlayerTestWorld.h"
#include "tests/support/scene/FakeAdvertiser.h"
#include "tests/support/selection/ScriptedPermission.h"
#include "tests/support/ui/WindowLayer.h"

namespace engine {
class GameObject;
}

namespace vh {
class AwardManager;
class LoadingManager;
class GhostManager;
class WindowStack;
}  // namespace vh

namespace vhtest {

class SelectionWorld {
 public:
  // The player world's tables with the demo item sheet, award packages 1 (gold 100, stamina 5),
  // 2 (ghost 1) and 3 (item 40001 x 2, ghost 2), a ghost table of ghosts 1 and 2, and the scene
  // rows of the entry windows (see SelectionWorld.cpp).
  static nlohmann::ordered_json DefaultTables();

  explicit SelectionWorld(const nlohmann::ordered_json& tables = DefaultTables());
  ~SelectionWorld();

  TestGame& game() { return mGame; }
  LogCapture& log() { return mLog; }
  PlayerTestWorld& players() { return *mPlayers; }
  vh::AwardManager& awards() { return *mAwards; }
  vh::GhostManager& ghosts() { return *mGhosts; }
  vh::LoadingManager& loading() { return *mLoading; }
  vh::WindowStack* active() const { return mActive; }
  FakeAdvertiser& adverts() { return mAdverts; }
  ScriptedPermission& permissions() { return mPermissions; }
  // Scene ids the loading switch was asked for, in order.
  const std::vector<int>& switchedScenes() const;
  // Switches to the main window and its selector that the loading switch was asked for.
  int selectorSwitches() const;
  // The scene id handed to each switch to the main window, in order.
  const std::vector<int>& mainWindowSceneIds() const;
  // The window object of that name on the active stack, or null.
  engine::GameObject* Window(const std::string& name) const;
  vh::WindowStack* top() const;
  const std::filesystem::path& persistent() const { return mRoot; }

  // The child at a slash path below root, or null.
  static engine::GameObject* Child(engine::GameObject* root, const std::string& path);
  // Taps the object and steps three frames.
  void Tap(engine::GameObject* target);
  void Tap(engine::GameObject* root, const std::string& path) { Tap(Child(root, path)); }
  void BackKey();
  // The open windows of a stack, by object name, bottom first.
  static std::vector<std::string> Windows(vh::WindowStack* stack);

 private:
  TestGame mGame;
  LogCapture mLog;
  std::filesystem::path mRoot;
  std::unique_ptr<PlayerTestWorld> mPlayers;
  engine::InputDriver mDriver;
  FakeAdvertiser mAdverts;
  ScriptedPermission mPermissions;
  vh::AwardManager* mAwards = nullptr;
  vh::LoadingManager* mLoading = nullptr;
  vh::GhostManager* mGhosts = nullptr;
  vh::WindowStack* mActive = nullptr;
};

}  // namespace vhtest
