#pragma once
// A sub-scene of the screaming run: the pass-through sub-scene with the microphone reveal of
// its VolumePlay component, a pause of MissionCompleteDelayTime before the sub-scene's end,
// the screaming run's data and no ghost.
#include "modes/passthrough/ScenePassThroughTimeLogic.h"
#include "modes/volume/VolumePlay.h"

namespace vh {

class SceneScreamingTimeLogic : public ScenePassThroughTimeLogic {
 public:
  static constexpr const char* kTypeName = "SceneScreamingTimeLogic";

  VolumePlay* GetVolumePlay() const { return mVolumePlay.get(); }

 protected:
  void OnInitial() override;
  engine::Task WaitAdWhenEnd() override;

  engine::Ref<VolumePlay> mVolumePlay;
};

}  // namespace vh
