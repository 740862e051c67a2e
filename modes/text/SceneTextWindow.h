#pragma once
// The HUD of the find-by-word scenes: three word slots (a word slides out and the next slides
// in), the progress slider, the pause and hint buttons, and the scene's speech bubbles.
#include <array>
#include <string>
#include <vector>

#include "core/util/Cache.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenRelativePosition.h"
#include "platform/ui/Slider.h"
#include "scene/actor/ISceneUI.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class BubbleDialog;
class HintButtonDisplay;
class Scene;

class SceneTextWindow : public WindowBase, public ISceneUI {
 public:
  static constexpr const char* kWindowName = "SceneTextWindow";
  static constexpr int kSlots = 3;
  // No word waits for the slot.
  static constexpr int kNoText = -1;

  std::vector<engine::Ref<LanguageTextBox>> TagNameText;
  std::vector<engine::Ref<engine::TweenRelativePosition>> TagNameTweenRPos;
  engine::Ref<engine::TweenPosition> BGTweenPos;
  engine::Ref<engine::TweenRelativePosition> TVIconTweenPos;
  engine::Ref<engine::TweenRelativePosition> HintTweenPos;
  engine::Ref<engine::Slider> FinishProgress;
  engine::Ref<LanguageTextBox> ProgressText;
  engine::Ref<engine::Transform> BubbleNode;

  // Positions: 0 the Scene.
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { OnTVClick(); }

  // Queues a word for a slot (0 empties it); the slot's loop shows it.
  void SetText(int slot, int textId);
  void SetProgress(float progress);
  int NextTextId(int slot) const { return mNextTextId[static_cast<std::size_t>(slot)]; }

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

 private:
  engine::Task SlotLoop(int slot);
  engine::Ref<engine::GameObject> NewBubble();
  void OnBubbleFaded(engine::GameObject* bubble, FadeState state);
  void OnTVClick();
  void OnHintClick();

  engine::Ref<Scene> mSceneRoot;
  float mRaiseUITime = 0.0f;
  std::array<int, kSlots> mNextTextId{kNoText, kNoText, kNoText};
  Cache<engine::Ref<engine::GameObject>> mBubbleObjectCache{[this] { return NewBubble(); }};
  std::vector<engine::Ref<BubbleDialog>> mActiveBubbleList;
  engine::Ref<HintButtonDisplay> mHintButton;
  ItemMap mNoItems;
};

}  // namespace vh
