#pragma once
// The scene catalogue: the rows of the three scene sheets, their lookups by id, name and
// relation, and the loader of the scene bundles and the templates inside them.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/resources/BackendDownloadFollow.h"
#include "core/startup/IGlobalScene.h"
#include "platform/object/Ref.h"
#include "platform/object/RectTransform.h"
#include "scene/data/MoonSceneType.h"
#include "scene/data/RelationInfo.h"
#include "scene/data/SceneInfo.h"
#include "scene/data/ScenePlayerMakerInfo.h"

namespace engine {
class Camera;
}

namespace vh {

class SceneManager : public Singleton<SceneManager>, public IManagerBase, public IGlobalScene {
 public:
  static constexpr const char* GroupNamePrefix = "scenes_";
  static constexpr const char* GlobalSceneName = "global";
  static constexpr const char* kSceneTable = "Scene";

  using MoonSceneType = vh::MoonSceneType;
  using RelationInfo = vh::RelationInfo;
  using SceneInfoPtr = std::shared_ptr<const SceneInfo>;
  using BundleWait = WaitForProgressCallback<std::string>;
  enum class SceneLoadState : int { None = 0, Loading = 1, Loaded = 2 };

  // Reads the sheets "Scene", "ScenePlayerMaker" and "Relation" of table "Scene".
  void Initial() override;
  void Release() override {}

  // Every "Scene" row in sheet order, then every "ScenePlayerMaker" row.
  const std::vector<SceneInfoPtr>& SceneInfos() const { return mSceneInfos; }
  // The "Scene" rows only, by Order ascending (equal Orders keep sheet order).
  const std::vector<SceneInfoPtr>& SceneInfoOrder() const { return mSceneInfoOrder; }
  const std::vector<std::shared_ptr<const vh::ScenePlayerMakerInfo>>& ScenePlayerMakerInfo() const {
    return mPlayerMakerInfos;
  }

  // The first row with the id; none logs "Not found sceneId: ".
  SceneInfoPtr GetSceneInfo(int sceneId) const;
  // The first row with the scene name; none without a log.
  SceneInfoPtr GetSceneInfo(const std::string& sceneName) const;
  static SceneInfo::ProtoType GetSceneType(const SceneInfo* info);
  SceneInfo::ProtoType GetSceneType(int sceneId) const;
  static MoonSceneType GetMoonType(const SceneInfo* info);
  MoonSceneType GetMoonType(int sceneId) const;

  const RelationInfo* GetRelationInfo(int mainSceneId) const;
  // The main scene of the first relation row listing the id; the id itself when none does.
  int GetMainIdByRelationId(int sceneId) const;
  // The main scene's red, blue or purple sub-scene row; none (an information line) otherwise.
  SceneInfoPtr GetMoonSceneInfo(int sceneId, MoonSceneType type) const;
  // Whole percent of the moons earned on a main scene and its coloured sub-scenes.
  int GetTotalSceneMoonProgress(const SceneInfo& main) const;

  // The node a loaded scene's object is placed under; the global scene root when not set.
  engine::Ref<engine::GameObject> SceneRoot;
  engine::GameObject* SceneRootObject() const;
  // The world camera of the canvas above the scene root; null without one.
  engine::Camera* SceneRootCamera() const;
  // Width and height of the global scene root's rectangle; 0 without one.
  static float GetSceneRootWidth();
  static float GetSceneRootHeight();

  // Start-up's load of "scenes_global", which then stays loaded.
  BundleWait LoadGlobalScene() override;
  // None (logged) when the bundle is already loading or loaded.
  std::optional<BundleWait> LoadScene(const SceneInfo& info);
  SceneLoadState GetSceneState(const std::string& key) const;
  // groupName is the bare bundle name, without the prefix.
  void UnloadScene(const std::string& groupName);
  TemplateWait CreateSceneObject(const std::string& name, const std::string& groupName) override;
  engine::GameObject* SceneManagerObject() override { return gameObject(); }

  // The rows the background download walks, in catalogue order.
  std::vector<BackendDownloadFollow::SceneRow> DownloadSceneRows() const;

 private:
  void Clear();
  void SetState(const std::string& key, SceneLoadState state);

  std::vector<SceneInfoPtr> mSceneInfos;
  std::vector<SceneInfoPtr> mSceneInfoOrder;
  // The first row of each id and of each scene name: the lookups run for every record on hot paths.
  std::unordered_map<int, std::size_t> mSceneIndexById;
  std::unordered_map<std::string, std::size_t> mSceneIndexByName;
  std::vector<std::shared_ptr<const vh::ScenePlayerMakerInfo>> mPlayerMakerInfos;
  std::vector<RelationInfo> mRelations;
  std::map<int, std::size_t> mRelationByMain;
  std::map<std::string, SceneLoadState> mLoadStates;
};

const char* SceneLoadStateName(SceneManager::SceneLoadState state);

}  // namespace vh
