/*
 * Closes a run in two independent parts: ReportMainScene raises the follow events, and
 * FinishRounds computes, logs, records and shows the award. The caller gets the award back even
 * when no window could be opened.
 */
#include "modes/runs/RunEnd.h"

#include <nlohmann/json.hpp>

#include "core/events/GameFollow.h"
#include "modes/runs/RunData.h"
#include "platform/log/Debug.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"

namespace vh {

void RunEnd::ReportMainScene(const RunData& data, float secondsPlayed) {
  GameFollow* follow = GameFollow::GetSingleton();
  if (!follow) return;
  const SceneInfo* main = data.MainSceneInfo().get();
  follow->OnSceneMissionCompleted(main);
  // Set before OnSceneLeave, so that handlers of the leave can read it. 12.9 seconds are stored as
  // 12, and negative or NaN times as 0.
  follow->UserData()[GameFollow::UserData_ScenePlayTime] = secondsPlayed > 0.0f ? static_cast<int>(secondsPlayed) : 0;
  follow->OnSceneLeave(main);
}

RunAward RunEnd::FinishRounds(RunData& data, Scene* scene, int finishedSceneCount, float k, int goldBase, int coins,
                              const std::string& logPrefix) {
  // A run that ended in round 4 completed 3, and that is the score recorded.
  const int rounds = finishedSceneCount - 1;
  RunAward award;
  // Without a main scene row the award stays at zero; it is still logged, and Open then reports
  // the missing scene.
  if (data.MainSceneInfo()) award = RunAward::Rounds(RunAwardInput::Current(*data.MainSceneInfo(), coins), k, finishedSceneCount, goldBase);
  engine::Debug::Log(logPrefix + std::to_string(data.MainSceneId()) + " rounds " + std::to_string(rounds) + " gold " +
                     std::to_string(award.gold) + " exp " + std::to_string(award.exp));
  if (scene) scene->PlayWin();
  data.RecordCount(rounds);
  award.Open(data.MainSceneInfo());
  return award;
}

}  // namespace vh
