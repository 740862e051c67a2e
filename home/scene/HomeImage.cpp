/*
 * Keeps the image's waking colour as its unlocked colour.
 */
#include "home/scene/HomeImage.h"

namespace vh {

void HomeImage::Awake() {
  ActiveColor = color();
}

}  // namespace vh
