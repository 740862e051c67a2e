#pragma once
// The double-gold advert of the result windows: taken once; on Given the same gold is booked
// again under GameSceneAd, the gold popup shows for 2 real seconds, then the result window
// goes and the game returns to the scene selector. Later taps and late Givens book nothing.
#include <memory>
#include <string>

#include "platform/loop/Task.h"
#include "platform/object/Ref.h"

namespace vh {

class SceneInfo;
class WindowBase;

class DoubleGoldOffer {
 public:
  static constexpr int kGoldTitleTextId = 1023;
  static constexpr float kPopupSeconds = 2.0f;

  // Asks for the advert on behalf of window; false when the offer was already taken or runs.
  bool Offer(WindowBase* window, std::shared_ptr<const SceneInfo> info, const std::string& sceneName, int gold);
  bool Taken() const { return mTaken; }

 private:
  bool mTaken = false;
  bool mAsking = false;
};

// Destroys the window and switches to the scene selector.
void LeaveToSelector(WindowBase* window);

}  // namespace vh
