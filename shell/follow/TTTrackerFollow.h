#pragma once
// The attribution tracker's listener; it sends nothing.
#include "core/events/FollowBase.h"

namespace vh {

class TTTrackerFollow : public FollowBase {
 public:
  void OnOpeningWindow() override {}
  void OnLevelUp(std::uint32_t) override {}
  void OnPaymentSuccess(std::string_view) override {}
};

}  // namespace vh
