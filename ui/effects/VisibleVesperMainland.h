#pragma once
// Hidden in the global edition.
#include "platform/object/Component.h"

namespace vh {

class VisibleVesperMainland : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace vh
