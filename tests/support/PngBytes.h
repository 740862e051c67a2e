#pragma once
// A surface encoded as the PNG bytes a bundle would hold (header only: the window tests and
// benchmarks link SDL_image themselves).
#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <string>

namespace vhtest {

// Encodes the surface and frees it.
inline std::string PngBytes(SDL_Surface* surface) {
  std::string bytes(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4 + 4096, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  IMG_SavePNG_RW(surface, out, 0);
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return bytes;
}

// A PNG of one colour.
inline std::string SolidPng(int width, int height, Uint8 red, Uint8 green, Uint8 blue) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, red, green, blue, 255));
  return PngBytes(surface);
}

}  // namespace vhtest
