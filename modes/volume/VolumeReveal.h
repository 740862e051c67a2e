#pragma once
// The microphone reveal shared by the reveal component and the timed microphone scene: every
// CheckDuation seconds a loud enough level shows floor(v x actors / SenseFactor) random actors
// in their visible pose for CloseDuation seconds.
#include <functional>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace vh {

class Scene;

struct VolumeRevealSettings {
  int ShowIndex = 0;
  int HideIndex = 1;
  int SenseFactor = 1;
  float CheckDuation = 0.1f;
  float CloseDuation = 2.0f;
  float VolumeLowLimit = 0.05f;
  float VolumeUpLimit = 1.0f;
};

class VolumeReveal {
 public:
  static constexpr const char* kSenseFactorLog = "VolumePlay: SenseFactor below 1 counts as 1: ";

  // Actor positions to show for a level: none up to the low limit; above the upper limit the
  // level counts as 1 and loud() is called first. Empty when more are asked than there are.
  static std::vector<int> GetActiveRandArray(const VolumeRevealSettings& settings, float volume, int actorNum,
                                             const std::function<void()>& loud = {});
  // The count of actors a level shows, in floats; a SenseFactor of 0 or less counts as 1.
  static int PickCount(const VolumeRevealSettings& settings, float volume, int actorNum);

  // The check loop on the host, for as long as it lives: the level of VolumeManager every
  // CheckDuation scaled seconds, the pick shown and hidden again after CloseDuation.
  static engine::Task CheckLoop(engine::Component* host, const VolumeRevealSettings* settings, engine::Ref<Scene> scene,
                                const int* actorNum, std::function<void()> loud, std::vector<int>* activeList);
  static void ShowPart(Scene* scene, const std::vector<int>& positions, int part);
};

}  // namespace vh
