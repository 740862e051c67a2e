#pragma once
// Keeps its object across scene changes.
#include "platform/object/Component.h"

namespace vh {

class DontDestroyObject : public engine::Component {
 public:
  void Start() override;
};

}  // namespace vh
