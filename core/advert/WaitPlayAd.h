#pragma once
// The play-ad hook's answer: whether the real advert plays, or a ticket stands in for it after
// an optional wait (none: at once).
#include <memory>

#include "platform/loop/WaitObject.h"

namespace vh {

struct WaitPlayAd {
  bool PlayAd = true;
  std::shared_ptr<engine::WaitObject> Wait;
};

}  // namespace vh
