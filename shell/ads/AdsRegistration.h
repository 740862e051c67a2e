#pragma once
namespace engine {
class Registry;
}

namespace vh::ads {

// Registers the advertisement manager, its advertisers and windows, and makes the manager the
// one the core's advert requests reach.
void RegisterAdsComponents(engine::Registry& registry);

}  // namespace vh::ads
