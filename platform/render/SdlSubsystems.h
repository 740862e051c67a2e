#pragma once
// SDL's parts are counted per user; the last one out also releases what SDL keeps for the
// whole process (its bus connection), which quitting the parts alone leaves behind.
#include <SDL.h>

namespace engine {

inline void ReleaseSdlSubsystems(Uint32 flags) {
  SDL_QuitSubSystem(flags);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace engine
