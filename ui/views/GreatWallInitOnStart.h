#pragma once
// Beside a great-wall list: hands it the entry count and builds its first cells.
#include "platform/object/Component.h"

namespace vh {

class GreatWallInitOnStart : public engine::Component {
 public:
  int totalCount = -1;

  void Start() override;
};

}  // namespace vh
