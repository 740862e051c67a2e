#pragma once
// Base of windows: tells its handlers once, when the window goes, to release what it loaded.
#include "platform/object/Component.h"
#include "platform/object/Delegate.h"

namespace vh {

class ResourceController : public engine::Component {
 public:
  using ReleaseCallbackHandler = engine::Callback<void()>;

  engine::Delegate<void()> Release;

  // Raises Release when a handler is registered.
  void ReleaseResource();
};

}  // namespace vh
