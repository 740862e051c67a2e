#pragma once
// The global clip list that sound records index by GlobalSoundRes; start-up hands it over
// from the global scene resources once they are loaded.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vh {

class GlobalSoundClips {
 public:
  static void Set(std::vector<std::shared_ptr<engine::AudioClip>> clips);
  // Null (logged) for an index outside the list.
  static std::shared_ptr<engine::AudioClip> Get(int index);
};

}  // namespace vh
