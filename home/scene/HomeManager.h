#pragma once
// The home meta-game's manager: the two sheets of table "Home", the load state of the home
// scene bundles, the home scene now loaded, the docked home page and the furniture counters.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/async/WaitForProgressCallback.h"
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/startup/IGlobalScene.h"
#include "home/scene/HomeItemInfo.h"
#include "home/scene/HomeSceneInfo.h"
#include "platform/object/Ref.h"
#include "scene/catalogue/SceneManager.h"

namespace engine {
class JsonData;
}

namespace vh {

class HomeScene;
class HomeWindow;

inline constexpr const char* kHomeTable = "Home";
inline constexpr const char* kHomeSceneSheet = "Scene";
inline constexpr const char* kHomeItemSheet = "Item";

class HomeManager : public Singleton<HomeManager>, public IManagerBase {
 public:
  static constexpr const char* HomeScenePrefix = "scenes_";
  using SceneLoadState = SceneManager::SceneLoadState;
  using BundleWait = WaitForProgressCallback<std::string>;
  using TemplateWait = IGlobalScene::TemplateWait;

  // Reads both sheets and fills the id maps.
  void Initial() override;
  void Release() override {}

  const engine::JsonData* SceneTemplate() const { return mSceneTemplate; }
  const engine::JsonData* ItemTemplate() const { return mItemTemplate; }

  const HomeSceneInfo* GetHomeSceneInfo(int sceneId) const;
  const HomeItemInfo* GetHomeItemInfo(int itemId) const;
  // None when the full group name has no entry.
  SceneLoadState GetSceneState(const std::string& groupName) const;

  // Starts the bundle load; none (logged) when the group is not in state None.
  std::optional<BundleWait> LoadHomeScene(const HomeSceneInfo& info);
  // groupName is the row's GroupName, without the prefix.
  void UnloadHomeScene(const std::string& groupName);
  // The template objectName of bundle group "scenes_" + groupName.
  TemplateWait CreateHomeSceneObject(const std::string& objectName, const std::string& groupName);

  // Counts the furniture places of the current scene again.
  void CalcCurrSceneItemNum();

  HomeScene* CurrentScene() const;
  void SetCurrentScene(HomeScene* scene);
  vh::HomeWindow* HomeWindow() const;
  void SetHomeWindow(vh::HomeWindow* window);
  int CurrCount() const { return mCurrCount; }
  int CurrMaxCount() const { return mCurrMaxCount; }
  void AddCurrCount() { ++mCurrCount; }

 private:
  const engine::JsonData* mSceneTemplate = nullptr;
  const engine::JsonData* mItemTemplate = nullptr;
  std::map<std::string, SceneLoadState> mHomeSceneLoadState;
  std::map<int, HomeSceneInfo> mHomeSceneInfoMap;
  std::map<int, HomeItemInfo> mHomeItemInfoMap;
  engine::Ref<HomeScene> mCurrentScene;
  engine::Ref<vh::HomeWindow> mHomeWindow;
  int mCurrCount = 0;
  int mCurrMaxCount = 0;
};

}  // namespace vh
