#pragma once
// The award packages of the tower's floors: an editor asset (a data asset of the tower's UI
// bundle). Floors without an entry give no award.
#include <cstdint>
#include <vector>

namespace vh {

struct TowerFloorTemplate {
  struct TowerFloor {
    std::uint32_t Index = 0;  // 1 = the bottom floor
    std::uint32_t PackageId = 0;
  };
  std::vector<TowerFloor> TowerFloors;

  // The package of the first entry of that floor, else 0.
  std::uint32_t GetPackageId(std::uint32_t floor) const {
    for (const TowerFloor& entry : TowerFloors)
      if (entry.Index == floor) return entry.PackageId;
    return 0;
  }
};

}  // namespace vh
