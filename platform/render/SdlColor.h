#pragma once
// The engine's 0..1 colours as SDL's bytes.
#include <SDL.h>

#include <algorithm>

#include "platform/math/Color.h"

namespace engine {

// Rounded half up in the header: the library's lround was a call per channel, four per draw item.
inline Uint8 SdlChannel(float value) {
  return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline SDL_Color ToSdlColor(const Color& c) {
  return {SdlChannel(c.r), SdlChannel(c.g), SdlChannel(c.b), SdlChannel(c.a)};
}

}  // namespace engine
