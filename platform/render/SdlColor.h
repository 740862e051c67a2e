#pragma once
// The engine's 0..1 colours as SDL's bytes.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"

namespace engine {

inline Uint8 SdlChannel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

inline SDL_Color ToSdlColor(const Color& c) {
  return {SdlChannel(c.r), SdlChannel(c.g), SdlChannel(c.b), SdlChannel(c.a)};
}

}  // namespace engine
