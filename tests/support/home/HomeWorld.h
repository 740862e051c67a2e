#pragma once
// A home scene over the selection world: table Home (items 2001 to 2003), the home settings,
// the ui_home bundle as the build makes it, and a home template built from JSON in the test.
// Reload gives the scene back, passes the player record through its save text and builds the
// scene again, as the next home load does.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/selection/SelectionWorld.h"

namespace engine {
class GameObject;
}

namespace vh {
class HomeBlock;
class HomeManager;
class HomeMark;
class HomeScene;
}  // namespace vh

namespace vhtest {

class HomeWorld {
 public:
  static constexpr const char* kGroup = "scenes_hometest";

  // SelectionWorld's tables with sheet Home/Item and the settings HomeMarkTimerCount 2,
  // HomeSceneUnlockDiamondPerSecond 0.04 and HomeGhostProductTime 3600.
  static nlohmann::ordered_json DefaultTables();

  explicit HomeWorld(const nlohmann::ordered_json& tables = DefaultTables());
  ~HomeWorld();

  SelectionWorld& selection() { return *mSelection; }
  vh::HomeManager& manager() { return *mManager; }
  vh::PlayerData& record() { return mSelection->players().record(); }
  LogCapture& log() { return mSelection->log(); }

  // Builds the scene from the template, initialises and shows it (the home page shown).
  // group is the scene's full bundle group; the demo's "scenes_home" is loaded for it.
  vh::HomeScene* Build(const nlohmann::ordered_json& homeTemplate, const std::string& group = kGroup);
  // Releases the scene, writes and reads the record back, builds and shows it again.
  vh::HomeScene* Reload();
  void Release();

  vh::HomeScene* scene() const;
  vh::HomeBlock* Block(const std::string& name) const;
  vh::HomeMark* Mark(const std::string& name) const;
  // Wall clock in Unix seconds.
  std::int64_t Now() const;
  void SetNow(std::int64_t unixSeconds);
  void Step(double seconds);
  void Tap(engine::GameObject* target) { mSelection->Tap(target); }
  // The open window of that name on the active or the bottom stack, or null.
  engine::GameObject* Window(const std::string& name) const;
  int CountWindows(const std::string& name) const;

 private:
  std::unique_ptr<SelectionWorld> mSelection;
  vh::HomeManager* mManager = nullptr;
  nlohmann::ordered_json mTemplate;
  std::string mGroup = kGroup;
  bool mGroupLoaded = false;
  engine::GameObject* mSceneObject = nullptr;
};

}  // namespace vhtest
