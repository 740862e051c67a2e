#pragma once
// What the two tag HUDs of the endless plays share: three target places (wanted count and tag
// name), the found count, the slide-ins, the TV icon (and the back key) raising the pause
// menu's event, and the numbers that pop up where an actor was tapped.
#include <string>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenRelativePosition.h"
#include "platform/ui/Text.h"
#include "scene/actor/ISceneUI.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class Scene;

class TagCountWindowBase : public WindowBase, public ISceneUI {
 public:
  static constexpr const char* kShowTextTemplate = "ShowText";
  static constexpr float kPopupScale = 3.0f;

  std::vector<engine::Ref<engine::GameObject>> TagObject;
  std::vector<engine::Ref<engine::Text>> TagCountText;
  std::vector<engine::Ref<LanguageTextBox>> TagNameText;
  engine::Ref<engine::TweenPosition> BGTweenPos;
  engine::Ref<engine::TweenRelativePosition> TVIconTweenPos;
  engine::Ref<engine::Text> FoundActorCountText;

  // Positions: 0 the Scene.
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { OnTVClick(); }

  // Text id 0 hides the place; otherwise the count and the tag's name show.
  void SetText(int place, int count, int textId);
  // The seconds a wrong tap took ("-7", red) or a find gave ("5", white), popped up where the
  // actor was tapped.
  void PopupSecondsTaken(int seconds, engine::Vector3 worldPosition);
  void PopupSecondsGiven(int seconds, engine::Vector3 worldPosition);

  ItemMap& GetItemMap() override { return mNoItems; }
  void Show(bool show, float duration) override;
  void AddSceneSprite(const std::vector<engine::Ref<Actor>>&) override {}
  void IconBubbleEndNow() override {}
  void SetItemState(Actor*, ActorIconState, float) override {}
  void ShowIconDialog(const std::string&, float, engine::Color) override {}
  void Destroy() override;
  // These HUDs have neither: the hint props sit on the timer and the pause menu on the TV icon.
  engine::GameObject* HintButton() const override { return nullptr; }
  engine::GameObject* SetupButton() const override { return nullptr; }

 protected:
  Scene* SceneRoot() const { return mSceneRoot.get(); }

 private:
  // The text at a world position for as long as its alpha tween plays.
  void PopupText(const std::string& text, engine::Vector3 worldPosition, engine::Color color);
  engine::Task Popup(engine::Ref<engine::GameObject> shown);
  void OnTVClick();

  engine::Ref<Scene> mSceneRoot;
  float mRaiseUITime = 0.0f;
  ItemMap mNoItems;
};

}  // namespace vh
