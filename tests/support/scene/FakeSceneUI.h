#pragma once
// A HUD that writes each call as a line ("AddSceneSprite:2", "SetItemState:key_a:1",
// "Show:0:0.25", "Destroy", ...), and the HUD manager that hands it to the scene.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "scene/actor/ISceneUI.h"

namespace vhtest {

class FakeSceneUI : public engine::Component, public vh::ISceneUI {
 public:
  std::vector<std::string> calls;
  ItemMap items;
  // Set by a test that looks at the hint button.
  engine::Ref<engine::GameObject> hintButton;

  ItemMap& GetItemMap() override { return items; }
  void Show(bool show, float duration) override;
  void AddSceneSprite(const std::vector<engine::Ref<vh::Actor>>& actors) override;
  void IconBubbleEndNow() override { calls.push_back("IconBubbleEndNow"); }
  void CancelAllSelected() override { calls.push_back("CancelAllSelected"); }
  void SceneBubbleEndNow() override { calls.push_back("SceneBubbleEndNow"); }
  void UpdateActiveBubbleList() override { calls.push_back("UpdateActiveBubbleList"); }
  void SetItemState(vh::Actor* actor, vh::ActorIconState state, float cancelTime) override;
  void ShowIconDialog(const std::string& text, float duration, engine::Color color) override;
  vh::BubbleDialog* ShowSceneDialog(const std::string& text, engine::Color color, float showTime,
                                    engine::RectTransform* anchor, BubbleFinishFunc finishFunc) override;
  void Destroy() override;
  engine::GameObject* HintButton() const override { return hintButton.get(); }
  engine::GameObject* SetupButton() const override { return nullptr; }
};

// Answers "EventName_RequestCreateSceneUI" of the scene on its object with a new FakeSceneUI.
class FakeSceneUIManager : public engine::Component {
 public:
  bool answer = true;
  engine::Ref<FakeSceneUI> made;

  void Awake() override;
};

}  // namespace vhtest
