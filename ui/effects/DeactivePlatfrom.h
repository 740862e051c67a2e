#pragma once
// Hides its object when made on the chosen platforms.
#include "platform/object/Component.h"

namespace vh {

class DeactivePlatfrom : public engine::Component {
 public:
  bool OnlyBehaviour = false;
  bool OnAndroid = false;
  bool OnIOS = false;
  bool OnEditor = false;

  void Awake() override;
};

}  // namespace vh
