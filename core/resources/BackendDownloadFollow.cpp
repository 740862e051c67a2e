/*
 * Turns the player's stored answer into entries of the download queue. Entering the scene selector
 * reads the answer from the prefs: Agreed starts queueing at once, Refused ends the matter, and
 * anything else opens the box, whose answer is stored first and then acted on.
 */
#include "core/resources/BackendDownloadFollow.h"

#include "core/resources/BackendDownloadManager.h"
#include "platform/device/PlayerPrefs.h"

namespace vh {

namespace {
constexpr const char* kScenesPrefix = "scenes_";
}

void BackendDownloadFollow::OnEnterSceneSelector() {
  if (!mServices) return;
  std::optional<int> successes = mServices->SceneSuccessCount(mServices->TouchDLSceneName());
  if (!successes || *successes == 0) return;
  switch (engine::PlayerPrefs::GetInt(BackendDownloadManager::BackendDownloadQuest, NotAsked)) {
    case Agreed:
      StartDownload(*mServices);
      return;
    case Refused:
      return;
    default:
      break;
  }
  // The box may answer after the services are gone; the weak pointer avoids keeping them alive,
  // and the choice is stored either way.
  std::weak_ptr<IServices> weak = mServices;
  mServices->AskYesNoTop(kAskTextId, [weak](bool yes) {
    engine::PlayerPrefs::SetInt(BackendDownloadManager::BackendDownloadQuest, yes ? Agreed : Refused);
    if (auto services = weak.lock(); services && yes) StartDownload(*services);
  });
}

void BackendDownloadFollow::StartDownload(IServices& services) {
  if (smHasDownload) return;
  smHasDownload = true;
  const engine::JsonData* table = services.ResourceGroupTable();
  if (!table) return;
  QueueRows(services, *table, true);
  QueueRows(services, *table, false);
}

void BackendDownloadFollow::QueueRows(IServices& services, const engine::JsonData& table, bool ordered) {
  BackendDownloadManager* manager = BackendDownloadManager::GetSingleton();
  if (!manager) return;
  for (const SceneRow& row : services.SceneInfoOrder()) {
    // A positive Order belongs to the first pass and 0 to the second; a negative one matches
    // neither, so orders 0, 2, -1 queue 2, then 0.
    if (!row.Enable || (ordered ? row.Order <= 0 : row.Order != 0)) continue;
    std::string group = kScenesPrefix + row.ResourceName;
    const engine::JsonData* entry = table.Find(group);
    const engine::JsonData* download = entry ? entry->Find("Download") : nullptr;
    if (download && download->IsString() && download->GetString() == "1") manager->AddDownloadQueue(group);
  }
}

}  // namespace vh
