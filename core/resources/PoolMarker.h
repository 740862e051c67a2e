#pragma once
// Put on every pooled instance: the pool it belongs to and whether it waits there.
#include <string>

#include "platform/object/Component.h"

namespace vh {

class PoolMarker final : public engine::Component {
 public:
  std::string poolName;
  bool isPooled = false;
};

}  // namespace vh
