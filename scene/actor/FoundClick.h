#pragma once
// The found condition met by one tap on its actor.
#include "scene/actor/FoundBase.h"

namespace vh {

class FoundClick : public FoundBase {
 public:
  static constexpr const char* kDescription = "点一下就被发现了";

  std::string Description() const override { return kDescription; }
  virtual void ActorClick();
  bool ReceiveMessage(std::string_view name, const std::any& arg) override;
};

}  // namespace vh
