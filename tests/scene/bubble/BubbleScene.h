#pragma once
// A scene root that shows speech bubbles the way the HUD does: bubble objects come from a
// pool and go back to it only at FadeOutEnd, so one object carries many actors' words.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/actor/IScene.h"
#include "scene/bubble/BubbleDialog.h"

namespace vhtest {

// A bubble object as the template lays it out: canvas group, alpha and scale tweens, a text
// and a background.
vh::BubbleDialog* MakeBubble(const std::string& name, engine::GameObject* parent);

class BubbleScene : public engine::Component, public vh::IScene {
 public:
  // "text:duration" per bubble shown, and per icon text.
  std::vector<std::string> bubbles;
  std::vector<std::string> iconTexts;
  std::vector<engine::Ref<vh::BubbleDialog>> made;

  const vh::SceneInfo* SceneInfo() const override { return nullptr; }
  vh::SceneData* SceneData() const override { return nullptr; }
  vh::EventHandler& EventHandler() override { return mHub; }
  int RegisterActor(vh::Actor*) override { return 0; }
  void ShowIconDialog(const std::string& text, float duration, engine::Color color) override;
  vh::BubbleDialog* ShowSceneDialog(const std::string& text, engine::Color color, engine::RectTransform* anchor,
                                    float duration, vh::ISceneUI::BubbleFinishFunc finishFunc) override;
  int PoolSize() const { return static_cast<int>(mPool.size()); }

 private:
  vh::EventHandler mHub;
  std::vector<engine::Ref<vh::BubbleDialog>> mPool;
};

}  // namespace vhtest
