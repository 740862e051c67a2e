#pragma once
#include "ui/sound/SoundGroup.h"

namespace vh {

// A pooled source for each sound.
class SoundGroupOneShot : public SoundGroup {
 public:
  SoundGroupOneShot() : SoundGroup(false) {}
};

}  // namespace vh
