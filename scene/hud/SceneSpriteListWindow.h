#pragma once
// The list HUD: one icon per key actor, crossed off (found look) when found; a tapped icon
// rises and the actor's words show in the text box.
#include "platform/loop/Task.h"
#include "scene/hud/SceneSpriteIconItem.h"
#include "scene/hud/SceneUIBase.h"

namespace vh {

class SceneSpriteListWindow : public SceneUIBase {
 public:
  static constexpr const char* kWindowName = "SceneSpriteListWindow";
  static constexpr const char* kIconTemplate = "SceneSpriteIcon";

  bool OnCreated(const WindowParams& param) override { return SceneUIBase::OnCreated(param); }
  void OnClosed() override {}
  void AddSceneSprite(const std::vector<engine::Ref<Actor>>& actors) override;
  void SetItemState(Actor* actor, ActorIconState state, float cancelTime) override;
  void CancelAllSelected() override;
  // The back key asks for the pause menu, like the TV button.
  void OnBackClick() override { OnTVIconClick(); }

  SceneSpriteIconItem* Item(const std::string& actorName);

 protected:
  void OnIconItemClick(SceneSpriteIconItem* item);
  // Scroll to the icon, raise it for cancelTime of real time, then show the state.
  engine::Task ChangeItemState(engine::Ref<SceneSpriteIconItem> item, ActorIconState state, float cancelTime);
};

// The count HUD: one counter of the key actors still needed, counting down on every find.
class SceneSpriteCountWindow : public SceneSpriteListWindow {
 public:
  static constexpr const char* kWindowName = "SceneSpriteCountWindow";
  static constexpr const char* kIconTemplate = "SceneSpriteIconCount";

  void AddSceneSprite(const std::vector<engine::Ref<Actor>>& actors) override;
  void SetItemState(Actor* actor, ActorIconState state, float cancelTime) override;
  void CancelAllSelected() override;

  SceneSpriteIconCount* Counter() const { return mItem.get(); }

 private:
  engine::Ref<engine::GameObject> mIconGo;
  engine::Ref<SceneSpriteIconCount> mItem;
};

}  // namespace vh
