#pragma once
// The base HUD window over a played scene: the icon strip and its rise, the hint and TV
// buttons, the icon text box (one text at a time; a new text restarts the box) and the pooled
// speech bubbles. The strip windows fill the item map and decide what the icons show.
#include <string>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "scene/actor/ISceneUI.h"
#include "scene/hud/HintButtonDisplay.h"
#include "scene/hud/SceneBubblePool.h"
#include "scene/hud/SceneUIParam.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class Scene;

class SceneUIBase : public WindowBase, public ISceneUI {
 public:
  using ActorIconState = vh::ActorIconState;
  static constexpr const char* kNoParamError = "Can not find SceneUIParam Script,Please Check!!!";
  static constexpr float kRestartFadeOutTime = 0.05f;

  // Position 0: the Scene.
  bool OnCreated(const WindowParams& param) override;

  engine::GameObject* HintButton() const override;
  engine::GameObject* SetupButton() const override;
  ItemMap& GetItemMap() override { return mSceneItemMap; }
  // Base step: the HUD rises one frame later.
  void AddSceneSprite(const std::vector<engine::Ref<Actor>>& actors) override;
  void SetItemState(Actor*, ActorIconState, float) override {}
  void Show(bool show, float duration) override;
  virtual void OnScrollRectDrag();
  virtual void ShowItemInScreen(int index, float duration);
  void CancelAllSelected() override;
  BubbleDialog* ShowSceneDialog(const std::string& text, engine::Color color, float showTime, engine::RectTransform* anchor,
                                BubbleFinishFunc finishFunc) override;
  virtual engine::Ref<engine::GameObject> NewBubble();
  void SceneBubbleEndNow() override;
  void UpdateActiveBubbleList() override;
  void ShowIconDialog(const std::string& text, float duration, engine::Color color) override;
  void IconBubbleEndNow() override { mNeedEndNow = true; }
  void Destroy() override;

  // Offset along the strip that brings icon index (from 1) into the visible window: positive
  // when it lies before the window, negative after it, 0 inside.
  float GetItemInScreen(int index) const;

  SceneUIParam* UIParam() const { return mUIParam.get(); }
  Scene* SceneRoot() const { return mSceneRoot.get(); }
  float RaiseUITime() const { return mRaiseUITime; }
  bool BubbleShow() const { return mBubbleShow; }
  int ActiveBubbleCount() const { return mBubbles.ActiveCount(); }

 protected:
  void OnHintFindoutClick();
  void OnTVIconClick();

 private:
  engine::Task Rise();
  engine::Task IconDialog(float duration);
  engine::TweenAlpha* DialogAlpha();
  engine::TweenScale* DialogScale();

  engine::Ref<SceneUIParam> mUIParam;
  engine::Ref<HintButtonDisplay> mHintButton;
  float mRaiseUITime = 0.5f;
  ItemMap mSceneItemMap;
  engine::Ref<Scene> mSceneRoot;
  SceneBubblePool mBubbles{[this] { return NewBubble(); }};
  engine::Ref<engine::TweenAlpha> mTweenAlpha;
  engine::Ref<engine::TweenScale> mTweenScale;
  bool mNeedEndNow = false;
  double mBubbleBeginTime = 0.0;
  bool mBubbleShow = false;
  bool mBubbleRestart = false;
  std::string mBubbleRestartText;
};

}  // namespace vh
