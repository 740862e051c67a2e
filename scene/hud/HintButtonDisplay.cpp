/*
 * Chooses between the hint count, the advert image and neither; the Refresh without arguments
 * fetches the stored count and passes it on.
 */
#include "scene/hud/HintButtonDisplay.h"

#include <string>

#include "platform/object/GameObject.h"
#include "scene/services/IScenePlayer.h"

namespace vh {

void HintButtonDisplay::Refresh() {
  IScenePlayer* player = ScenePlayer();
  Refresh(player ? player->HintFindout() : 0);
}

void HintButtonDisplay::Refresh(int hints) {
  IScenePlayer* player = ScenePlayer();
  const bool infinite = player && player->InfiniteAdTicket();
  engine::Text* count = HintCountText.get();
  engine::Image* advert = AdImage.get();
  // The two conditions exclude each other: 3 hints show the count, 0 or fewer show the advert, and
  // an infinite ticket hides both.
  if (count) count->gameObject()->SetActive(!infinite && hints > 0);
  if (advert) advert->gameObject()->SetActive(!infinite && hints <= 0);
  if (count && !infinite && hints > 0) count->SetText("x" + std::to_string(hints));
}

}  // namespace vh
