#pragma once
// Something whose colour a colour tween can drive (a UI graphic).
#include "platform/math/Color.h"

namespace engine {

class IColorTarget {
 public:
  virtual ~IColorTarget() = default;
  virtual Color color() const = 0;
  virtual void SetColor(const Color& value) = 0;
};

}  // namespace engine
