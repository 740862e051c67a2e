#pragma once
// The activity page of the main window: a fixed row of tiles bound to today's activity scenes,
// plus the player-made scenes and cooperation buttons.
#include <string>

#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "ui/windows/IMainWinItem.h"
#include "ui/windows/WindowBase.h"

namespace engine {
class RectTransform;
struct PointerEventData;
}  // namespace engine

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
  // The scene the cooperation button plays.
  int CooperationSceneId = 0;

  void Initial(WindowBase*) override {}
  void OnMainWinItemShow() override {}
  void OnMainWinItemHide() override {}
  void ItemRelease() override {}

  // Binds tile k to today's id k, as far as both go.
  void Initial(WindowBase* winbase, int a);
  void ShowSceneWindow(int sceneId);
  int BoundTiles() const { return mBound; }
  // The player-made scenes window, through the loading switch.
  void PlayerMakerIconButton_Click(engine::PointerEventData&);
  // Straight into the scene once its packages are present: no entry window, no stamina.
  void CooperationButton_Click(int sceneId);

 private:
  void BindButtons();

  engine::Ref<WindowBase> mWindowBase;
  int mBound = 0;
};

// One activity tile: the scene's title and icon, grey below its level; the tower's tile counts
// down the period the game server gives.
class SceneActivityItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> IconImage;
  engine::Ref<engine::GameObject> Title;
  std::string GroupName;
  int SceneId = 0;
  // Set while a tower tile waits for the server's rank period; one request at a time.
  static bool RefreshInfoWaitForSvr;

  void Initial(const std::string& sceneId, const std::string& groupName);

 private:
  engine::Task RefreshTowerPeriod();
};

}  // namespace vh
