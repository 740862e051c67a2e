#pragma once
// Large texture pages that small images share, so a canvas of sprites from many files and its
// lines of text still draw in a few batches. When every page is full they start over: everything
// placed is dropped (its pages kept alive until the frame's drawing went out) and refilled with
// what is drawn from then on; the generation tells the caches that their regions went.
#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/render/TextureRegion.h"

namespace engine {

class TextureAtlas {
 public:
  explicit TextureAtlas(SDL_Renderer* renderer);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // The image copied into a page, or into a texture of its own when it is larger than half a
  // page. Nothing when the pages are full; an empty region when no texture could be made.
  std::optional<TextureRegion> Place(SDL_Surface* image);
  // Drops every page and texture; with `retire` they stay alive until EndFrame, as drawing may
  // still use them.
  void Clear(bool retire = false);
  // Once a frame, after its drawing went out: pages dropped during the frame go.
  void EndFrame();
  // Whether an image of that size shares a page rather than having a texture of its own.
  bool SharesAPage(int width, int height) const;
  // Moves on with every Clear: regions handed out before are gone.
  unsigned generation() const { return mGeneration; }

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  std::optional<SDL_Rect> Reserve(Page& page, int width, int height) const;
  SDL_Texture* NewPage();

  SDL_Renderer* mRenderer;
  int mPageSize;
  std::vector<Page> mPages;
  std::vector<SDL_Texture*> mSingles;  // images too large to share a page
  std::vector<SDL_Texture*> mRetired;
  unsigned mGeneration = 0;
};

}  // namespace engine
