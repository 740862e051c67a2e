/*
 * A ray as origin plus direction, facing +z by default.
 */
#pragma once
#include "platform/math/Vector3.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
};

}  // namespace engine
