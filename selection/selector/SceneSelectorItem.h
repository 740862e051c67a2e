#pragma once
// One tile of the selector carousel: the scene's icon, grey while the scene is locked.
#include <memory>
#include <string>

#include "platform/assets/SpriteAsset.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/tween/TweenColor.h"
#include "platform/ui/Image.h"

namespace vh {

class SceneInfo;

class SceneSelectorItem : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "SceneItem";

  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::TweenColor> IconImageTC;
  std::string GroupName;
  std::shared_ptr<const vh::SceneInfo> SceneInfo;
  engine::AssetRef<engine::SpriteAsset> BackgroundSprite;

  void Initial(std::shared_ptr<const vh::SceneInfo> sceneInfo, const std::string& groupName);
  void RefreshLock();
  void RefreshLock(bool isLock);
  // Turns the icon from grey to white; answers the tween's seconds.
  float PlayUnlock();
  int SceneId() const;
};

// Open for the tiles and the panel: unlocked, or ad-locked (entered through its advert button).
bool SceneIsLocked(const SceneInfo& info);

}  // namespace vh
