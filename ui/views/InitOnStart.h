#pragma once
// Beside a recycling loop list: hands it the entry count and builds its first cells.
#include "platform/object/Component.h"

namespace vh {

class InitOnStart : public engine::Component {
 public:
  bool IsAutoRefill = true;
  int totalCount = -1;
  int FullScreenItems = 5;

  void Start() override;
  // Refills from the end so that entry cellindex shows, kept within the list.
  void RefillCellsInitial(int cellindex);
  void RefillCells(int offset);
};

}  // namespace vh
