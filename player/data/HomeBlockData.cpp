#include "player/data/HomeBlockData.h"

namespace vh {

void HomeBlockData::InitialDirtyData(DirtyData* parent) {
  DirtyData::InitialDirtyData(parent);
  for (auto& [name, mark] : markMap) mark.InitialDirtyData(this);
}

}  // namespace vh
