#pragma once
// The HUD of the timed endless-tag scenes: the tag targets, "found/total", the TV icon and a
// row of three moons; it shows no bubbles.
#include <string>

#include "modes/endless/TagCountWindowBase.h"

namespace vh {

class SpecialEndlessTagCountWindow : public TagCountWindowBase {
 public:
  static constexpr const char* kWindowName = "SpecialEndlessTagCountWindow";
  static constexpr int kMoons = 3;

  // The moon row's object: its first three children are the moons shown.
  engine::Ref<engine::GameObject> MoonList;

  bool OnCreated(const WindowParams& param) override;
  void SetFoundActorCount(int count);
  void SetFoundActorCount(const std::string& text);

  void CancelAllSelected() override {}
  void SceneBubbleEndNow() override {}
  void UpdateActiveBubbleList() override {}
  BubbleDialog* ShowSceneDialog(const std::string&, engine::Color, float, engine::RectTransform*, BubbleFinishFunc) override {
    return nullptr;
  }
};

}  // namespace vh
