#pragma once
// The timed microphone scene: the timed play with the microphone reveal from the scene's start
// on; a scream above the upper limit reports ghost "28" until it counts as found.
#include <any>
#include <string>
#include <vector>

#include "modes/timed/SceneTimeLogic.h"
#include "modes/volume/VolumeReveal.h"

namespace vh {

class SceneTimeVolumeLogic : public SceneTimeLogic, public VolumeRevealSettings {
 public:
  static constexpr const char* kTypeName = "SceneTimeVolumeLogic";
  static constexpr const char* kLoudLog = "Microphone scene: a scream above the limit, ghost ";

  std::string ghostid = "28";

  int ActorNum() const { return mActorNum; }
  const std::vector<int>& ActiveList() const { return mActiveList; }

 protected:
  void OnInitial() override;
  void OnRelease() override;

 private:
  void OnRevealStart(const std::any&);
  void OnLoud();

  int mActorNum = 0;
  std::vector<int> mActiveList;
};

}  // namespace vh
