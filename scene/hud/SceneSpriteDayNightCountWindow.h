#pragma once
// The day-and-night scenes' HUD: one counter with a day or night picture, counting down on
// every find; no icon tap.
#include "scene/hud/SceneSpriteDayNightIconCount.h"
#include "scene/hud/SceneUIBase.h"

namespace vh {

class SceneSpriteDayNightCountWindow : public SceneUIBase {
 public:
  static constexpr const char* kWindowName = "SceneSpriteDayNightCountWindow";
  static constexpr const char* kIconTemplate = "SceneSpriteDayNightIconCount";

  bool OnCreated(const WindowParams& param) override { return SceneUIBase::OnCreated(param); }
  void OnClosed() override {}
  void AddSceneSprite(const std::vector<engine::Ref<Actor>>& actors) override;
  void SetItemState(Actor* actor, ActorIconState state, float cancelTime) override;
  void OnBackClick() override { OnTVIconClick(); }

  SceneSpriteDayNightIconCount* Counter() const { return mItem.get(); }

 private:
  engine::Ref<engine::GameObject> mIconGo;
  engine::Ref<SceneSpriteDayNightIconCount> mItem;
};

}  // namespace vh
