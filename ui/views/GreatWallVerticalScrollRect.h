#pragma once
// The vertical recycling list of the great-wall scenes: cells come from its own pool and are
// made PreloadDistance ahead of the view's edges.
#include "ui/views/GreatWallPrefabSource.h"
#include "ui/views/LoopScrollRect.h"

namespace vh {

class GreatWallVerticalScrollRect : public LoopScrollRect {
 public:
  static constexpr const char* kStrangeGrid = "Grid will become strange since we can't fill items in the first line";

  GreatWallPrefabSource prefabSource;
  float PreloadDistance = 0;

  ILoopItemSource* itemSource() override { return &prefabSource; }
  // Also switches multi-touch input off; the great-wall modes switch it on when released.
  void RefillCells(int offset = 0) override;

 protected:
  float preloadDistance() const override { return PreloadDistance; }
};

}  // namespace vh
