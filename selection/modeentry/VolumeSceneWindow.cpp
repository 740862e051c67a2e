/*
 * Shows the microphone run's bests and puts a permission request between the rank fetch and the
 * payment. EnterGame checks that a run can start, asks for the microphone and calls PayAndStart
 * only from the granted answer; a refusal ends the start.
 */
#include "selection/modeentry/VolumeSceneWindow.h"

#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "modes/volume/VolumeData.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneInfo.h"
#include "selection/entry/IPermissionRequester.h"

namespace vh {

void VolumeSceneWindow::ShowTexts() {
  if (DescriptionText) DescriptionText->SetParams({std::to_string(PassThroughSceneCount())});
  PlayerData* record = CurrentRecord();
  SceneData* best = record ? record->GetOrNewScene(Info()->ResName) : nullptr;
  SetFirstParam(RankHistLvlText.get(), Seconds2(best ? best->success : 0), kAllTimeTimeTextId);
}

void VolumeSceneWindow::ShowWeekBest(std::int64_t refreshTime) {
  PlayerData* record = CurrentRecord();
  SetFirstParam(RankWeekLvlText.get(), Seconds2(record ? record->GetVolumeRankWeekLevelRaw(refreshTime) : 0),
                kPeriodTimeTextId);
}

void VolumeSceneWindow::EnterGame(std::int64_t refreshTime) {
  // Checked before asking, so that the player sees no permission request for a run that cannot
  // start. PayAndStart checks again, since things may change before the answer comes.
  if (!CanEnter()) return;
  IPermissionRequester* permissions = ServiceProvider<IPermissionRequester>::Get();
  // With no requester installed the run starts without asking.
  if (!permissions) {
    static_cast<void>(PayAndStart(refreshTime));
    return;
  }
  // Refused, nothing is paid and the window stays open.
  engine::Ref<VolumeSceneWindow> self(this);
  // The answer may come after the window is gone, so both actions go through the Ref and do
  // nothing then.
  permissions->RequestPermission(gameObject(), AuthorizationKind::Microphone, Action([self, refreshTime] {
                                   if (VolumeSceneWindow* window = self.get()) static_cast<void>(window->PayAndStart(refreshTime));
                                 }),
                                 Action([self] {
                                   if (VolumeSceneWindow* window = self.get()) window->CancelStart();
                                 }));
}

bool VolumeSceneWindow::StartRun(std::int64_t refreshTime) {
  LoadingManager* loading = LoadingManager::GetSingleton();
  return loading && loading->SwitchTo(std::make_shared<VolumeData>(SceneId(), refreshTime, PassThroughSceneCount())->GetNextSceneTarget({}));
}

}  // namespace vh
