#pragma once
// The card view of the gallery: one card per ghost, paged with two arrows and centred by the
// grid's snap-to-centre part. Dismissed it only hides (the gallery re-shows it); the back key
// on a hidden card view closes the gallery, which the player then sees on top.
#include <cstdint>

#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class GridChildOnCenter;

class GhostPopupWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "GhostPopupWindow";
  static constexpr const char* kCardTemplate = "GhostPopupItem";

  engine::Ref<engine::GameObject> Grid;
  engine::Ref<engine::CanvasGroup> CG;
  engine::Ref<engine::TweenAlpha> TA;
  engine::Ref<engine::GameObject> LeftBtn;
  engine::Ref<engine::GameObject> RightBtn;
  engine::Ref<engine::GameObject> Background;

  // Position 0: the tapped ghost's row index from 0.
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override;

  void OnSelectClick(std::int32_t index);
  void LeftBtnOnClick();
  void RightBtnOnClick();
  void OnBgClick();

  std::int32_t Index() const { return mIndex; }
  bool Shown() const { return mShown; }

 private:
  engine::Task Position(float centreTime);
  void Centre(float time);
  void UpdateArrows();
  void Bind(engine::GameObject* target, void (GhostPopupWindow::*action)());

  std::int32_t mTotalCount = 0;
  std::int32_t mIndex = 0;
  engine::Ref<GridChildOnCenter> mGrid;
  engine::TaskHandle mPositioning;
  bool mShown = true;
};

}  // namespace vh
