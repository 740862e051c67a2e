#pragma once
// The catalogue fixture plus what a switch target meets: the loading switch, the window layer
// with the failed-load window's demo template, and scene roots that record what they are told.
#include <memory>
#include <string>
#include <vector>

#include "core/switch/LoadingManager.h"
#include "platform/object/Component.h"
#include "scene/loading/IModeData.h"
#include "scene/loading/IModeLogic.h"
#include "scene/services/ILoadedScene.h"
#include "tests/scene/catalogue/fixture/SceneFixture.h"
#include "ui/windows/WindowManager.h"

namespace vhtest {

// Every call a recording scene root or mode logic heard, in order.
std::vector<std::string>& SceneJournal();

class RecordingScene : public engine::Component, public vh::ILoadedScene {
 public:
  void SceneInitial(std::shared_ptr<const vh::SceneInfo> info, vh::SceneData* data) override;
  void Do() override { SceneJournal().push_back("Do"); }
  void Release() override { SceneJournal().push_back("Release"); }
  void OnDestroy() override { SceneJournal().push_back("Destroyed"); }
};

class RecordingModeLogic : public engine::Component, public vh::IModeLogic {
 public:
  void ModeSceneInitial(std::shared_ptr<vh::IModeData> data) override;
};

class FakeModeData final : public vh::IModeData {
 public:
  std::shared_ptr<const vh::SceneInfo> main;
  vh::SceneData* mainData = nullptr;
  int current = 0;
  std::shared_ptr<const vh::SceneInfo> MainSceneInfo() const override { return main; }
  vh::SceneData* MainSceneData() const override { return mainData; }
  int CurrentSceneId() const override { return current; }
  std::shared_ptr<vh::ISwitchTarget> GetNextSceneTarget(vh::FadeInAction) override { return nullptr; }
};

class SceneTargetFixture : public SceneFixture {
 protected:
  // A template whose root carries the given component types.
  static std::string SceneTemplate(const std::string& name, const std::vector<std::string>& components);

  SceneTargetFixture();

  // Polls a phase once per frame until it goes on; false when it never does.
  bool Poll(const std::function<vh::WaitReturn()>& phase, int frames = 120);
  // The open failed-load windows of the active stack.
  int FailedWindows() const;

  vh::LoadingManager* loading = nullptr;
  vh::WindowManager* windows = nullptr;
  engine::GameObject* sceneRoot = nullptr;
};

}  // namespace vhtest
