#pragma once
// The activity page of the main window: a fixed row of tiles bound to today's activity scenes,
// plus the player-made scenes and cooperation buttons.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "ui/windows/IMainWinItem.h"
#include "ui/windows/WindowBase.h"

namespace engine {
class RectTransform;
}

namespace vh {

class ActivitySelectPage : public engine::Component, public IMainWinItem {
 public:
  static constexpr const char* kTemplateName = "SceneMapActivityPage";
  enum class ShowBannerType : int { None = 0, PlayerMake = 1, Cooperation = 2 };

  engine::Ref<engine::TweenAlpha> ScrollTweenAlpha;
  engine::Ref<engine::RectTransform> BgSprite;
  engine::Ref<engine::GameObject> ActivityNode;
  engine::Ref<engine::GameObject> PlayerMakerCommunity;
  engine::Ref<engine::GameObject> Cooperation;
  ShowBannerType Banner = ShowBannerType::Cooperation;

  void Initial(WindowBase*) override {}
  void OnMainWinItemShow() override {}
  void OnMainWinItemHide() override {}
  void ItemRelease() override {}

  // Binds tile k to today's id k, as far as both go.
  void Initial(WindowBase* winbase, int a);
  void ShowSceneWindow(int sceneId);
  int BoundTiles() const { return mBound; }

 private:
  engine::Ref<WindowBase> mWindowBase;
  int mBound = 0;
};

// One activity tile: the scene's title and icon, grey below its level.
class SceneActivityItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> IconImage;
  engine::Ref<engine::GameObject> Title;
  std::string GroupName;
  int SceneId = 0;

  void Initial(const std::string& sceneId, const std::string& groupName);
};

}  // namespace vh
