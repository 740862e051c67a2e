#pragma once
// A UIScaler that scales again after every frame's updates, following reference size changes.
#include "ui/screen/UIScaler.h"

namespace vh {

class UIScalerAlway : public UIScaler {
 public:
  void LateUpdate() override { Scale(); }
};

}  // namespace vh
