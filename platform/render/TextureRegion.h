#pragma once
// Where an image's pixels sit: a region of a texture, which may hold other images beside it.
#include <SDL.h>

namespace engine {

struct TextureRegion {
  SDL_Texture* texture = nullptr;
  SDL_Rect region{};     // in the texture's pixels, from its top-left corner
  int textureWidth = 0;  // of the whole texture
  int textureHeight = 0;
};

}  // namespace engine
