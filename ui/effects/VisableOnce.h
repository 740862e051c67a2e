#pragma once
// Shows its object only the first time ever on this device, remembered by key.
#include <string>

#include "platform/object/Component.h"

namespace vh {

class VisableOnce : public engine::Component {
 public:
  static constexpr const char* kKeyPrefix = "_VisableOnce_";

  std::string VisableKey;

  void Start() override;
};

}  // namespace vh
