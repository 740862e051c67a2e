#pragma once
// The HUD of the endless runs: the tag targets, the actors found in this run, the best ever,
// the TV icon for the pause menu, and the scene's speech bubbles.
#include <cstdint>
#include <string>
#include <vector>

#include "modes/endless/TagCountWindowBase.h"
#include "platform/object/Transform.h"
#include "scene/bubble/BubbleDialog.h"
#include "scene/hud/SceneBubblePool.h"
#include "ui/screen/UIUtility.h"

namespace vh {

class EndlessTagCountWindow : public TagCountWindowBase {
 public:
  static constexpr const char* kWindowName = "EndlessTagCountWindow";

  engine::Ref<LanguageTextBox> HistoryTopCountText;
  engine::Ref<engine::Transform> BubbleNode;

  void SetFoundActorCount(int count);
  void SetTopFoundActorcount(std::uint32_t best);

  void CancelAllSelected() override;
  void SceneBubbleEndNow() override;
  void UpdateActiveBubbleList() override;
  BubbleDialog* ShowSceneDialog(const std::string& text, engine::Color color, float showTime, engine::RectTransform* anchor,
                                BubbleFinishFunc finishFunc) override;

 private:
  SceneBubblePool mBubbles{[] {
    return engine::Ref<engine::GameObject>(UIUtility::CreateGameObject(BubbleDialog::kTemplateName, BubbleDialog::kUIGroup));
  }};
};

}  // namespace vh
