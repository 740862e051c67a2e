#pragma once
// Shared resources made twice at start-up from the template "GlobalResHelper": the scene-side
// instance gives the global clips, the UI-side one the prop sprites and prop texts.
#include <vector>

#include "core/startup/GamePropRecords.h"
#include "platform/assets/AudioClipAsset.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/object/Component.h"
#include "platform/reflect/AssetRef.h"

namespace vh {

inline constexpr const char* kGlobalResHelperName = "GlobalResHelper";

class GlobalResHelper : public engine::Component {
 public:
  // Indexed by the global sound resource ids 0 to 5.
  std::vector<engine::AssetRef<engine::AudioClipAsset>> AudioClips;
  std::vector<engine::AssetRef<engine::SpriteAsset>> Sprites;
  GamePropSprite PropSprite;
  GamePropText PropText;
};

}  // namespace vh
