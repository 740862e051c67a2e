#pragma once
// The scene catalogue's manager: loads the global scene bundle and makes templates of scene
// bundles for start-up.
#include <string>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/startup/IGlobalScene.h"

namespace vh {

inline constexpr const char* kScenesGlobalGroup = "scenes_global";
inline constexpr const char* kScenesGroupPrefix = "scenes_";

class SceneManager : public Singleton<SceneManager>, public IManagerBase, public IGlobalScene {
 public:
  void Initial() override {}
  void Release() override {}

  WaitForProgressCallback<std::string> LoadGlobalScene() override;
  TemplateWait CreateGameObject(const std::string& name, const std::string& groupName) override;
  engine::GameObject* SceneManagerObject() override { return gameObject(); }

  bool GlobalSceneLoading() const { return mGlobalSceneLoading; }
  bool GlobalSceneLoaded() const { return mGlobalSceneLoaded; }

 private:
  bool mGlobalSceneLoading = false;
  bool mGlobalSceneLoaded = false;
};

}  // namespace vh
