/*
 * Serves the home sheets as maps by id, loads and releases the scene bundles, and counts the
 * furnished places. Initial has to run before a row can be found. Bundle states are kept under the
 * prefixed group name; a group becomes Loaded when its load finishes, and UnloadHomeScene accepts
 * it only in that state.
 */
#include "home/scene/HomeManager.h"

#include "core/config/TableManager.h"
#include "core/resources/ResourceManager.h"
#include "home/scene/HomeBlock.h"
#include "home/scene/HomeMark.h"
#include "home/scene/HomeScene.h"
#include "home/scene/HomeWindow.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"

namespace vh {
namespace {

// One reader serves both sheets: at compile time the requires test takes SceneId if the row type
// has it, and ItemId otherwise.
template <class Info>
void ReadSheet(const engine::JsonData* sheet, const char* idColumn, std::map<int, Info>& into) {
  // Cleared before the sheet is checked, so a failed read leaves an empty map instead of old rows.
  into.clear();
  if (!sheet || !sheet->IsObject()) {
    engine::Debug::LogError(std::string("Home table has no sheet with ") + idColumn + " rows.");
    return;
  }
  for (std::size_t i = 0; i < sheet->Count(); ++i) {
    Info info = Info::FromRow(sheet->At(i));
    const int id = [&] {
      if constexpr (requires { info.SceneId; }) return info.SceneId;
      else return info.ItemId;
    }();
    // The id was copied out before info is moved from. If two rows share id 7, emplace keeps the
    // first and drops the second.
    into.emplace(id, std::move(info));
  }
}

}  // namespace

void HomeManager::Initial() {
  TableManager* tables = TableManager::GetSingleton();
  mSceneTemplate = tables ? tables->GetSheet(kHomeTable, kHomeSceneSheet) : nullptr;
  mItemTemplate = tables ? tables->GetSheet(kHomeTable, kHomeItemSheet) : nullptr;
  ReadSheet(mSceneTemplate, "SceneId", mHomeSceneInfoMap);
  ReadSheet(mItemTemplate, "ItemId", mHomeItemInfoMap);
}

// The pointer leads into the map and holds until Initial clears it.
const HomeSceneInfo* HomeManager::GetHomeSceneInfo(int sceneId) const {
  auto found = mHomeSceneInfoMap.find(sceneId);
  return found == mHomeSceneInfoMap.end() ? nullptr : &found->second;
}

const HomeItemInfo* HomeManager::GetHomeItemInfo(int itemId) const {
  auto found = mHomeItemInfoMap.find(itemId);
  return found == mHomeItemInfoMap.end() ? nullptr : &found->second;
}

HomeManager::SceneLoadState HomeManager::GetSceneState(const std::string& groupName) const {
  auto found = mHomeSceneLoadState.find(groupName);
  return found == mHomeSceneLoadState.end() ? SceneLoadState::None : found->second;
}

std::optional<HomeManager::BundleWait> HomeManager::LoadHomeScene(const HomeSceneInfo& info) {
  const std::string group = HomeScenePrefix + info.GroupName;
  if (GetSceneState(group) != SceneLoadState::None) {
    engine::Debug::LogError("home scene already load: " + group);
    return std::nullopt;
  }
  BundleWait wait{group};
  engine::Ref<HomeManager> self(this);
  // Subscribed before the load starts, so a bundle that finishes at once is still noted. The key
  // must hold a std::string, or any_cast throws.
  wait.ProgressCallback()->OnFinish.Add([self](const std::string&, const std::any& key) {
    if (HomeManager* manager = self.get()) manager->mHomeSceneLoadState[std::any_cast<std::string>(key)] = SceneLoadState::Loaded;
  });
  if (ResourceManager* resources = ResourceManager::GetSingleton())
    resources->LoadAssetBundleAsync(group, wait.ProgressCallback());
  else
    wait.ProgressCallback()->TouchError(MakeAsyncError("No resource manager for home scene " + group));
  return wait;
}

void HomeManager::UnloadHomeScene(const std::string& groupName) {
  // The caller passes the bare name: garden becomes scenes_garden, the key under which the state
  // is stored.
  const std::string group = HomeScenePrefix + groupName;
  const SceneLoadState state = GetSceneState(group);
  if (state != SceneLoadState::Loaded) {
    engine::Debug::LogError("failed to unload scene: " + group + "  ,state:" + SceneLoadStateName(state));
    return;
  }
  // Without an entry the group reads as None again, which lets LoadHomeScene accept it anew.
  mHomeSceneLoadState.erase(group);
  if (ResourceManager* resources = ResourceManager::GetSingleton()) resources->ReleaseAssetBundle(group);
}

HomeManager::TemplateWait HomeManager::CreateHomeSceneObject(const std::string& objectName, const std::string& groupName) {
  TemplateWait wait;
  // Without a resource manager the wait ends with an error, so nobody waits on a load that never
  // started.
  if (ResourceManager* resources = ResourceManager::GetSingleton())
    resources->CreateResourceAsync<engine::TemplateAsset>(objectName, HomeScenePrefix + groupName, wait.ProgressCallback());
  else
    wait.ProgressCallback()->TouchError(MakeAsyncError("No resource manager for " + objectName));
  return wait;
}

HomeScene* HomeManager::CurrentScene() const { return mCurrentScene.get(); }
void HomeManager::SetCurrentScene(HomeScene* scene) { mCurrentScene = scene; }
vh::HomeWindow* HomeManager::HomeWindow() const { return mHomeWindow.get(); }
// Within the class scope HomeWindow names the getter, so the parameter type needs vh::.
void HomeManager::SetHomeWindow(vh::HomeWindow* window) { mHomeWindow = window; }

void HomeManager::CalcCurrSceneItemNum() {
  mCurrCount = 0;
  mCurrMaxCount = 0;
  HomeScene* scene = mCurrentScene.get();
  if (!scene) return;
  for (HomeMark* mark : scene->gameObject()->GetComponentsInChildren<HomeMark>(false)) {
    // Places without variants count in neither number: of five places, one without variants and
    // two furnished, the result is 2 of 4.
    if (mark->TemplateItems.empty()) continue;
    ++mCurrMaxCount;
    if (mark->MarkData() && mark->GetMarkState() == HomeMarkPlace::MarkLockState::Custom) ++mCurrCount;
  }
}

}  // namespace vh
