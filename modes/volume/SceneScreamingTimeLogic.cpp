#include "modes/volume/SceneScreamingTimeLogic.h"

#include "platform/loop/WaitObject.h"
#include "scene/root/Scene.h"

namespace vh {

void SceneScreamingTimeLogic::OnInitial() {
  ScenePassThroughTimeLogic::OnInitial();
  // A scene without the reveal plays as a plain pass-through sub-scene.
  mVolumePlay = GetComponent<VolumePlay>();
  if (mVolumePlay) mVolumePlay->Initial(SceneRoot());
}

engine::Task SceneScreamingTimeLogic::WaitAdWhenEnd() {
  co_await engine::WaitForSecondsRealtime(MissionCompleteDelayTime);
  co_await EndSubScene();
}

}  // namespace vh
