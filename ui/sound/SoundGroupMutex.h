#pragma once
#include "ui/sound/SoundGroup.h"

namespace vh {

// Every sound on the group's one source: a new sound replaces the one playing.
class SoundGroupMutex : public SoundGroup {
 public:
  SoundGroupMutex() : SoundGroup(true) {}
};

}  // namespace vh
