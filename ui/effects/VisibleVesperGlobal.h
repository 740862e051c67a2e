#pragma once
// Shown in the global edition.
#include "platform/object/Component.h"

namespace vh {

class VisibleVesperGlobal : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace vh
