#pragma once
// An image of a home block with its own unlocked and locked colours: ActiveColor is the colour
// it wakes with, DeactiveColor is set in the template.
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

namespace vh {

class HomeImage : public engine::Image {
 public:
  engine::Color ActiveColor = engine::Color::white();
  engine::Color DeactiveColor = engine::Color::white();

  void Awake() override;
};

}  // namespace vh
