#pragma once
// Asks the player once, after the chosen scene was first completed, whether to download the
// scene packages in the background, and queues them all when the answer is yes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/FollowBase.h"
#include "platform/data/JsonData.h"

namespace vh {

class BackendDownloadFollow final : public FollowBase {
 public:
  static constexpr int kAskTextId = 1349;
  enum Quest : int { NotAsked = 0, Agreed = 1, Refused = 2 };

  struct SceneRow {
    std::string ResourceName;
    bool Enable = false;
    int Order = 0;
  };

  // What the follow needs of the layers above: player progress, settings, the scene catalogue
  // and the yes/no box; the shell wires it at start-up.
  class IServices {
   public:
    virtual ~IServices() = default;
    // Success count of the player's record of the scene; none when there is no record.
    virtual std::optional<int> SceneSuccessCount(const std::string& sceneName) = 0;
    // GameSetting.TouchDLSceneName.
    virtual std::string TouchDLSceneName() = 0;
    // Scene rows in catalogue order (ascending Order).
    virtual std::vector<SceneRow> SceneInfoOrder() = 0;
    // The whole table "ResourceGroup"; null when missing.
    virtual const engine::JsonData* ResourceGroupTable() = 0;
    // The yes/no box on the Top stack.
    virtual void AskYesNoTop(int textId, std::function<void(bool yes)> answer) = 0;
  };

  explicit BackendDownloadFollow(std::shared_ptr<IServices> services) : mServices(std::move(services)) {}

  void OnEnterSceneSelector() override;

  // Queues every downloadable scene package, ordered scenes first; at most once per run.
  static void StartDownload(IServices& services);
  static bool HasDownload() { return smHasDownload; }

 private:
  static void QueueRows(IServices& services, const engine::JsonData& table, bool ordered);

  std::shared_ptr<IServices> mServices;
  static inline bool smHasDownload = false;
};

}  // namespace vh
