#pragma once
// The HUD of the untimed puzzle scenes (find by word, spot the difference): a background, pause
// and hint buttons that slide in after the scene's rise time, a progress slider and the scene's
// speech bubbles. The icon operations of the general HUD do nothing here.
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenRelativePosition.h"
#include "platform/ui/Slider.h"
#include "scene/actor/ISceneUI.h"
#include "scene/hud/SceneBubblePool.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class HintButtonDisplay;
class Scene;

class PuzzleHudWindow : public WindowBase, public ISceneUI {
 public:

  engine::Ref<engine::TweenPosition> BGTweenPos;
  engine::Ref<engine::TweenRelativePosition> TVIconTweenPos;
  engine::Ref<engine::TweenRelativePosition> HintTweenPos;
  engine::Ref<engine::Slider> FinishProgress;
  engine::Ref<LanguageTextBox> ProgressText;
  engine::Ref<engine::Transform> BubbleNode;

  // Positions: 0 the Scene.
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { OnTVClick(); }

  void SetProgress(float progress);

  ItemMap& GetItemMap() override { return mNoItems; }
  void Show(bool show, float duration) override;
  void AddSceneSprite(const std::vector<engine::Ref<Actor>>&) override {}
  void IconBubbleEndNow() override {}
  void CancelAllSelected() override {}
  void SceneBubbleEndNow() override;
  void UpdateActiveBubbleList() override;
  void SetItemState(Actor*, ActorIconState, float) override {}
  void ShowIconDialog(const std::string&, float, engine::Color) override {}
  BubbleDialog* ShowSceneDialog(const std::string& text, engine::Color color, float showTime, engine::RectTransform* anchor,
                                BubbleFinishFunc finishFunc) override;
  void Destroy() override;
  engine::GameObject* HintButton() const override;
  engine::GameObject* SetupButton() const override;

 protected:
  Scene* SceneRoot() const { return mSceneRoot.get(); }

 private:
  engine::Ref<engine::GameObject> NewBubble();
  void OnTVClick();
  void OnHintClick();

  engine::Ref<Scene> mSceneRoot;
  float mRaiseUITime = 0.0f;
  SceneBubblePool mBubbles{[this] { return NewBubble(); }};
  engine::Ref<HintButtonDisplay> mHintButton;
  ItemMap mNoItems;
};

}  // namespace vh
