/*
 * Builds the scene catalogue from three table sheets and tracks the load state of scene bundles.
 * Initial fills the row lists first and then the indexes into them, on which the id, name and
 * relation lookups rest. Bundle loading is separate from that data: LoadScene and UnloadScene move
 * a key between None, Loading and Loaded, and the callbacks of the load make the later steps.
 * Failures of a started load reach the caller through the returned wait object, while refusals are
 * logged.
 */
#include "scene/catalogue/SceneManager.h"

#include <algorithm>
#include <cmath>

#include "core/config/TableManager.h"
#include "core/resources/ResourceManager.h"
#include "core/startup/GlobalObjects.h"
#include "platform/log/Debug.h"
#include "platform/ui/Canvas.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneFamily.h"
#include "scene/services/IScenePlayer.h"

namespace vh {
namespace {

constexpr const char* kSceneSheet = "Scene";
constexpr const char* kPlayerMakerSheet = "ScenePlayerMaker";
constexpr const char* kRelationSheet = "Relation";
constexpr const char* kGlobalSceneKey = "scenes_global";
constexpr const char* kSceneNotFound = "Not found sceneId: ";

// A missing sheet and one that is not an object both give null after a log line. Initial then
// skips the loop for that sheet, so the other sheets are still read.
const engine::JsonData* Sheet(TableManager* tables, const char* name) {
  const engine::JsonData* sheet = tables ? tables->GetSheet(SceneManager::kSceneTable, name) : nullptr;
  if (!sheet || !sheet->IsObject()) {
    engine::Debug::LogError(std::string("No sheet ") + name + " in table Scene.");
    return nullptr;
  }
  return sheet;
}

// Null when the global objects or their scene root are absent, or when the root's transform is not
// a RectTransform; the size getters turn that into 0.
engine::RectTransform* GlobalSceneRootRect() {
  GlobalObjects* global = GlobalObjects::GetSingleton();
  engine::GameObject* root = global ? global->SceneRoot.get() : nullptr;
  return root ? dynamic_cast<engine::RectTransform*>(root->transform()) : nullptr;
}

}  // namespace

// The default covers None as well as a value outside the enumeration.
const char* SceneLoadStateName(SceneManager::SceneLoadState state) {
  switch (state) {
    case SceneManager::SceneLoadState::Loading: return "Loading";
    case SceneManager::SceneLoadState::Loaded: return "Loaded";
    default: return "None";
  }
}

// The load states are left alone on purpose of use: bundles stay loaded when the tables are read
// again, and forgetting them would let LoadScene request them twice.
void SceneManager::Clear() {
  mSceneInfos.clear();
  mSceneInfoOrder.clear();
  mSceneIndexById.clear();
  mSceneIndexByName.clear();
  mPlayerMakerInfos.clear();
  mRelations.clear();
  mRelationByMain.clear();
}

void SceneManager::Initial() {
  Clear();
  TableManager* tables = TableManager::GetSingleton();
  const engine::JsonData* relations = Sheet(tables, kRelationSheet);
  const engine::JsonData* scenes = Sheet(tables, kSceneSheet);
  const engine::JsonData* playerMade = Sheet(tables, kPlayerMakerSheet);
  mSceneInfos.reserve((scenes ? scenes->Count() : 0) + (playerMade ? playerMade->Count() : 0));
  for (std::size_t i = 0; scenes && i < scenes->Count(); ++i) {
    auto info = std::make_shared<const SceneInfo>(scenes->At(i));
    mSceneInfos.push_back(info);
    mSceneInfoOrder.push_back(info);
  }
  for (std::size_t i = 0; playerMade && i < playerMade->Count(); ++i) {
    auto info = std::make_shared<const vh::ScenePlayerMakerInfo>(playerMade->At(i));
    mPlayerMakerInfos.push_back(info);
    mSceneInfos.push_back(info);
  }
  // Indexes are taken once both sheets are in, and mSceneInfos is not reordered afterwards, so the
  // positions stay valid. try_emplace ignores a key already present: if id 7 occurs in both
  // sheets, the "Scene" row wins because it was pushed first.
  for (std::size_t i = 0; i < mSceneInfos.size(); ++i) {
    mSceneIndexById.try_emplace(mSceneInfos[i]->SceneId, i);
    mSceneIndexByName.try_emplace(mSceneInfos[i]->SceneName(), i);
  }
  // Sorts the separate list, since sorting mSceneInfos would break the indexes. Rows A, B, C with
  // Orders 2, 1, 2 become B, A, C.
  std::stable_sort(mSceneInfoOrder.begin(), mSceneInfoOrder.end(),
                   [](const SceneInfoPtr& a, const SceneInfoPtr& b) { return a->Order < b->Order; });
  for (std::size_t i = 0; relations && i < relations->Count(); ++i) {
    RelationInfo relation(relations->At(i));
    if (mRelationByMain.count(relation.MainSceneId)) {
      engine::Debug::LogError("Relation row of main scene " + std::to_string(relation.MainSceneId) +
                              " occurs twice; the first is kept.");
      continue;
    }
    // The size before the push is the position the row is about to take. The id must also be read
    // before the row is moved from.
    mRelationByMain[relation.MainSceneId] = mRelations.size();
    mRelations.push_back(std::move(relation));
  }
}

// The shared pointer keeps the row alive for its holder even after Initial has rebuilt the lists.
SceneManager::SceneInfoPtr SceneManager::GetSceneInfo(int sceneId) const {
  if (auto found = mSceneIndexById.find(sceneId); found != mSceneIndexById.end()) return mSceneInfos[found->second];
  engine::Debug::LogError(kSceneNotFound + std::to_string(sceneId));
  return nullptr;
}

SceneManager::SceneInfoPtr SceneManager::GetSceneInfo(const std::string& sceneName) const {
  auto found = mSceneIndexByName.find(sceneName);
  return found == mSceneIndexByName.end() ? nullptr : mSceneInfos[found->second];
}

// Accepts null, so the overload by id can pass on the result of a failed lookup and get
// PT_Illegal.
SceneInfo::ProtoType SceneManager::GetSceneType(const SceneInfo* info) {
  return info ? ProtoTypeOf(static_cast<int>(info->Type)) : SceneInfo::ProtoType::PT_Illegal;
}

SceneInfo::ProtoType SceneManager::GetSceneType(int sceneId) const { return GetSceneType(GetSceneInfo(sceneId).get()); }

MoonSceneType SceneManager::GetMoonType(const SceneInfo* info) {
  return info ? MoonTypeOf(static_cast<int>(info->Type)) : MoonSceneType::MST_Illegal;
}

MoonSceneType SceneManager::GetMoonType(int sceneId) const { return GetMoonType(GetSceneInfo(sceneId).get()); }

// The pointer refers into mRelations and is valid only until Initial runs again.
const RelationInfo* SceneManager::GetRelationInfo(int mainSceneId) const {
  auto found = mRelationByMain.find(mainSceneId);
  return found == mRelationByMain.end() ? nullptr : &mRelations[found->second];
}

// Scans the rows in sheet order. With a row of main scene 10 and sub-scenes 11 and 12, id 12 gives
// 10; id 10 gives itself as long as no row lists it as a sub-scene.
int SceneManager::GetMainIdByRelationId(int sceneId) const {
  for (const RelationInfo& relation : mRelations)
    if (relation.FindSubSceneId(sceneId)) return relation.MainSceneId;
  return sceneId;
}

SceneManager::SceneInfoPtr SceneManager::GetMoonSceneInfo(int sceneId, MoonSceneType type) const {
  int position = -1;
  // Maps the colour to its place in the sub-scene list. Other types, yellow included, keep -1 and
  // end in the null return below.
  if (type == MoonSceneType::MST_Red) position = 0;
  else if (type == MoonSceneType::MST_Blue) position = 1;
  else if (type == MoonSceneType::MST_Purple) position = 2;
  const RelationInfo* relation = GetRelationInfo(sceneId);
  // A relation row listing fewer sub-scenes than the colour's place has none of that colour.
  if (position < 0 || !relation || position >= static_cast<int>(relation->SubSceneId().size())) {
    engine::Debug::Log("Error No SceneInfo id = " + std::to_string(sceneId) + " type = " + MoonSceneTypeName(type));
    return nullptr;
  }
  // With sub-scenes 11 and 12, blue is position 1 and gives scene 12, while purple is position 2
  // and was turned away above. An id without a scene row still gives null here, logged by
  // GetSceneInfo.
  return GetSceneInfo(relation->SubSceneId()[static_cast<std::size_t>(position)]);
}

// Returns 0 without a scene player or a record of the main scene. Otherwise earned and reachable
// moons are summed and the percentage is rounded down: 3 of 5 on the main scene and 2 of 4 on one
// sub-scene make 5 of 9, which gives 55.
int SceneManager::GetTotalSceneMoonProgress(const SceneInfo& main) const {
  IScenePlayer* player = ScenePlayer();
  SceneData* mainData = player ? player->GetScene(main.SceneName()) : nullptr;
  if (!mainData) return 0;
  int max = main.GetMoonMaxLevel();
  int earned = mainData->GetMoonLevel();
  for (MoonSceneType colour : {MoonSceneType::MST_Red, MoonSceneType::MST_Blue, MoonSceneType::MST_Purple}) {
    SceneInfoPtr sub = GetMoonSceneInfo(main.SceneId, colour);
    if (!sub) continue;
    // The maximum is added before the record is looked up, so a sub-scene with no record still
    // lowers the percentage.
    max += sub->GetMoonMaxLevel();
    if (SceneData* subData = player->GetScene(sub->SceneName())) earned += subData->GetMoonLevel();
  }
  return static_cast<int>(std::floor(static_cast<float>(earned) / static_cast<float>(max) * 100.0f));
}

engine::GameObject* SceneManager::SceneRootObject() const {
  if (engine::GameObject* root = SceneRoot.get()) return root;
  GlobalObjects* global = GlobalObjects::GetSingleton();
  return global ? global->SceneRoot.get() : nullptr;
}

engine::Camera* SceneManager::SceneRootCamera() const {
  engine::GameObject* root = SceneRootObject();
  engine::Canvas* canvas = root ? root->GetComponentInParent<engine::Canvas>(true) : nullptr;
  return canvas ? canvas->worldCamera() : nullptr;
}

// Measures the global scene root even when the SceneRoot member points at another node.
float SceneManager::GetSceneRootWidth() {
  engine::RectTransform* rect = GlobalSceneRootRect();
  return rect ? rect->rect().width : 0.0f;
}

float SceneManager::GetSceneRootHeight() {
  engine::RectTransform* rect = GlobalSceneRootRect();
  return rect ? rect->rect().height : 0.0f;
}

// None is stored as the absence of an entry, which is why GetSceneState answers None for an
// unknown key.
void SceneManager::SetState(const std::string& key, SceneLoadState state) {
  if (state == SceneLoadState::None) mLoadStates.erase(key);
  else mLoadStates[key] = state;
}

SceneManager::SceneLoadState SceneManager::GetSceneState(const std::string& key) const {
  auto found = mLoadStates.find(key);
  return found == mLoadStates.end() ? SceneLoadState::None : found->second;
}

SceneManager::BundleWait SceneManager::LoadGlobalScene() {
  BundleWait wait{std::string(kGlobalSceneKey)};
  ResourceManager* resources = ResourceManager::GetSingleton();
  if (!resources) {
    wait.ProgressCallback()->TouchError(MakeAsyncError("No resource manager for the global scene."));
    return wait;
  }
  // Set before the request: if the load finished within the call, setting Loading afterwards would
  // overwrite Loaded.
  SetState(kGlobalSceneKey, SceneLoadState::Loading);
  // The callback captures a Ref and tests it before use, because the load may finish after the
  // manager is gone.
  engine::Ref<SceneManager> self(this);
  wait.ProgressCallback()->OnFinish.Add([self](const std::string&, const std::any&) {
    if (SceneManager* manager = self.get()) manager->SetState(kGlobalSceneKey, SceneLoadState::Loaded);
  });
  // This key already carries the prefix and is passed as it is, unlike the bare names LoadScene
  // works with.
  resources->LoadAssetBundleAsync(kGlobalSceneKey, wait.ProgressCallback());
  return wait;
}

// States are kept under the bare ResName and only the bundle request gets the prefix: "forest" is
// the state key, "scenes_forest" the bundle. Anything but None is refused, so a bundle is not
// requested again while loading or loaded.
std::optional<SceneManager::BundleWait> SceneManager::LoadScene(const SceneInfo& info) {
  if (GetSceneState(info.ResName) != SceneLoadState::None) {
    engine::Debug::LogError("scene already load: " + info.ResName);
    return std::nullopt;
  }
  SetState(info.ResName, SceneLoadState::Loading);
  BundleWait wait{info.ResName};
  engine::Ref<SceneManager> self(this);
  // Both handlers are added before the load is requested, so a result delivered during that call
  // still finds them. any_cast throws unless the payload is exactly a std::string, the type this
  // wait is built with.
  wait.ProgressCallback()->OnFinish.Add([self](const std::string&, const std::any& key) {
    if (SceneManager* manager = self.get()) manager->SetState(std::any_cast<std::string>(key), SceneLoadState::Loaded);
  });
  // Going back to None lets a later LoadScene try the same bundle again.
  wait.ProgressCallback()->OnError.Add([self](const AsyncError&, const std::any& key) {
    if (SceneManager* manager = self.get()) manager->SetState(std::any_cast<std::string>(key), SceneLoadState::None);
  });
  if (ResourceManager* resources = ResourceManager::GetSingleton())
    resources->LoadAssetBundleAsync(GroupNamePrefix + info.ResName, wait.ProgressCallback());
  else
    wait.ProgressCallback()->TouchError(MakeAsyncError("No resource manager for scene " + info.ResName));
  return wait;
}

void SceneManager::UnloadScene(const std::string& groupName) {
  SceneLoadState state = GetSceneState(groupName);
  // A bundle still loading is refused too: its finish handler would otherwise set the state to
  // Loaded after the release.
  if (state != SceneLoadState::Loaded) {
    engine::Debug::LogError("failed to unload scene: " + groupName + "  ,state:" + SceneLoadStateName(state));
    return;
  }
  SetState(groupName, SceneLoadState::None);
  if (ResourceManager* resources = ResourceManager::GetSingleton())
    resources->ReleaseAssetBundle(GroupNamePrefix + groupName);
}

// The load state of the group is not checked here. The wait is returned in either case, and a
// missing resource manager is reported through its error.
IGlobalScene::TemplateWait SceneManager::CreateSceneObject(const std::string& name, const std::string& groupName) {
  TemplateWait wait;
  if (ResourceManager* resources = ResourceManager::GetSingleton())
    resources->CreateResourceAsync<engine::TemplateAsset>(name, GroupNamePrefix + groupName, wait.ProgressCallback());
  else
    wait.ProgressCallback()->TouchError(MakeAsyncError("No resource manager for " + name));
  return wait;
}

std::vector<BackendDownloadFollow::SceneRow> SceneManager::DownloadSceneRows() const {
  std::vector<BackendDownloadFollow::SceneRow> rows;
  // Only rows of the "Scene" sheet are walked, so player-made scenes are left out. Enable counts
  // as on only when it equals 1.
  for (const SceneInfoPtr& info : mSceneInfoOrder) rows.push_back({info->ResName, info->Enable == 1, info->Order});
  return rows;
}

}  // namespace vh
