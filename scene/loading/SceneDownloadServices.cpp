/*
 * Answers the background download's questions from the scene catalogue, the player's records, the
 * settings and the tables. Each lookup fetches its source anew and gives an empty result when that
 * source is absent, so callers must expect empty answers. Install connects one shared instance to
 * both the download window and the start-up follow.
 */
#include "scene/loading/SceneDownloadServices.h"

#include "core/config/GameSetting.h"
#include "core/config/TableManager.h"
#include "core/startup/StartupFollows.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/services/IScenePlayer.h"
#include "ui/windows/YesNoMsgBox.h"

namespace vh {

// No value means the player or the scene's record is absent, which differs from a record whose
// count is 0.
std::optional<int> SceneDownloadServices::SceneSuccessCount(const std::string& sceneName) {
  IScenePlayer* player = ScenePlayer();
  SceneData* data = player ? player->GetScene(sceneName) : nullptr;
  return data ? std::optional<int>(static_cast<int>(data->success)) : std::nullopt;
}

std::string SceneDownloadServices::TouchDLSceneName() {
  GameSetting* setting = GameSetting::GetSingleton();
  return setting ? setting->TouchDLSceneName() : std::string();
}

std::vector<BackendDownloadFollow::SceneRow> SceneDownloadServices::SceneInfoOrder() {
  SceneManager* scenes = SceneManager::GetSingleton();
  return scenes ? scenes->DownloadSceneRows() : std::vector<BackendDownloadFollow::SceneRow>{};
}

// Null when there is no table manager, so the caller has to check before reading.
const engine::JsonData* SceneDownloadServices::ResourceGroupTable() {
  TableManager* tables = TableManager::GetSingleton();
  return tables ? tables->GetTable(kResourceGroupTable) : nullptr;
}

void SceneDownloadServices::AskYesNoTop(int textId, std::function<void(bool yes)> answer) {
  YesNoMsgBox::ShowTop(textId, YesNoMsgBox::ButtonStyle::YesNo, ActionBool(std::move(answer)));
}

std::optional<BackendDownloadResWindow::SceneRow> SceneDownloadServices::GetSceneRow(int sceneId) {
  SceneManager* scenes = SceneManager::GetSingleton();
  SceneManager::SceneInfoPtr info = scenes ? scenes->GetSceneInfo(sceneId) : nullptr;
  if (!info) return std::nullopt;
  return BackendDownloadResWindow::SceneRow{info->SceneId, info->ResName};
}

// A scene without a relation row gives an empty list, the same as when there is no catalogue.
std::vector<int> SceneDownloadServices::GetRelationSubScenes(int sceneId) {
  SceneManager* scenes = SceneManager::GetSingleton();
  const RelationInfo* relation = scenes ? scenes->GetRelationInfo(sceneId) : nullptr;
  return relation ? relation->SubSceneId() : std::vector<int>{};
}

// The window and the factory share this one object; the lambda's captured pointer keeps it alive
// for each follow made later.
void SceneDownloadServices::Install() {
  auto services = std::make_shared<SceneDownloadServices>();
  BackendDownloadResWindow::SetServices(services);
  StartupFollows::Installed().MakeBackendDownloadFollow = [services] {
    return std::make_shared<BackendDownloadFollow>(services);
  };
}

}  // namespace vh
