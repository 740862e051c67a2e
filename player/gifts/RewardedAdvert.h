#pragma once
// The rewarded-advert road the free windows share: ask for an advert (message box 1047 when
// none can play) and on Given raise the watch event and run the reward, only while the window
// that asked is alive.
#include <functional>

#include "core/events/FollowWatchAdType.h"

namespace engine {
class Object;
}

namespace vh {

inline constexpr int kNoAdvertTextId = 1047;

void PlayRewardedAdvert(const engine::Object* caller, FollowWatchAdType type, std::function<void()> reward);

}  // namespace vh
