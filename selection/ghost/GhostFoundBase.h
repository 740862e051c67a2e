#pragma once
// A scene part that finds its ghost: UnLockGhost raises the find on the game event hub. The
// variants decide when a tap counts; the home area's spot derives from it too.
#include <string>

#include "platform/object/Component.h"

namespace vh {

class GhostFoundBase : public engine::Component {
 public:
  static constexpr const char* kActorClickMessage = "ActorClick";

  std::string GhostId;

  virtual void UnLockGhost();
  virtual bool CheckCondition() { return true; }
  // UnLockGhost when CheckCondition holds.
  virtual void OnClick();
};

}  // namespace vh
