#pragma once
// The pooled speech bubbles of a scene HUD: a bubble is taken from the pool (or made new), shown
// under the HUD's bubble node, and goes back to the pool when it has faded out.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Cache.h"
#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/object/RectTransform.h"
#include "scene/actor/ISceneUI.h"

namespace vh {

class BubbleDialog;

class SceneBubblePool {
 public:
  using NewBubble = std::function<engine::Ref<engine::GameObject>()>;

  explicit SceneBubblePool(NewBubble newBubble);

  // Null (logged) when the bubble made carries no BubbleDialog.
  BubbleDialog* Show(engine::Transform* node, const std::string& text, engine::Color color, float showTime,
                     engine::RectTransform* anchor, ISceneUI::BubbleFinishFunc finishFunc);
  void EndNow();
  void UpdateByAnchor();
  int ActiveCount() const { return static_cast<int>(mState->active.size()); }

 private:
  struct State {
    explicit State(NewBubble make) : cache(std::move(make)) {}
    Cache<engine::Ref<engine::GameObject>> cache;
    std::vector<engine::Ref<BubbleDialog>> active;
  };

  static void OnFaded(State& state, engine::GameObject* bubble, FadeState fade);

  // Shared with the bubbles' callbacks, which may outlive the HUD.
  std::shared_ptr<State> mState;
};

}  // namespace vh
