#pragma once
// The flying-comment manager. Its window is not built yet: it only receives the triggers.
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "selection/barrage/IFollowTrigger.h"

namespace vh {

class BarrageManager : public Singleton<BarrageManager>, public IManagerBase, public IFollowTrigger {
 public:
  void Initial() override {}
  void Release() override {}
  void OnTrigger(const std::string&) override {}
};

}  // namespace vh
