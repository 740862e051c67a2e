#pragma once
// The unit of a slot whose configured unit id is empty: never ready, never in error, never
// renewed.
#include "shell/ads/units/AdUnitBase.h"

namespace vh::ads {

class NoReadyAdUnit final : public AdUnitBase {
 public:
  bool Show() override { return false; }
  void Release() override {}
};

}  // namespace vh::ads
