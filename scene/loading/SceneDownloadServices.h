#pragma once
// The scene side of the background download: the catalogue's rows and relations, the player's
// completions, the setting that names the scene to finish first and the yes/no box on top.
#include "ui/servicewindows/BackendDownloadResWindow.h"

namespace vh {

class SceneDownloadServices final : public BackendDownloadResWindow::IServices {
 public:
  static constexpr const char* kResourceGroupTable = "ResourceGroup";

  std::optional<int> SceneSuccessCount(const std::string& sceneName) override;
  std::string TouchDLSceneName() override;
  std::vector<BackendDownloadFollow::SceneRow> SceneInfoOrder() override;
  const engine::JsonData* ResourceGroupTable() override;
  void AskYesNoTop(int textId, std::function<void(bool yes)> answer) override;
  std::optional<BackendDownloadResWindow::SceneRow> GetSceneRow(int sceneId) override;
  std::vector<int> GetRelationSubScenes(int sceneId) override;

  // Hands the services to the download window and the download follow of start-up.
  static void Install();
};

}  // namespace vh
