#pragma once
// Keeps many copies of a part turned like one source part.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace vh {

class InstanceLocalTf : public engine::Component {
 public:
  engine::Ref<engine::Transform> Src;
  std::vector<engine::Ref<engine::Transform>> Dest;

  void Update() override;
  // An editing aid: Dest = the descendants named like Src, depth first, Src left out.
  void RefreshDestArray();
};

}  // namespace vh
