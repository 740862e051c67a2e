#pragma once
// A frame-rate read-out with the screen size and the device model.
#include <string>

#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace vh {

class FpsTextbox : public engine::Component {
 public:
  engine::Ref<engine::Text> FpsText;
  float showTime = 1;

  void Update() override;

 private:
  int mFrames = 0;
  float mGathered = 0;
  std::string mRateText = "0";
};

}  // namespace vh
