#pragma once
// The manager of the mediation custom events; inert.
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"

namespace vh::ads::GADCustomEvent {

class CustomEventAdapter : public Singleton<CustomEventAdapter>, public IManagerBase {
 public:
  // Set on the component.
  bool DebugLogWindow = false;

  void Initial() override {}
  void Release() override {}
};

}  // namespace vh::ads::GADCustomEvent
