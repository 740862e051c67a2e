#pragma once
// The parts of a HUD window, set on its template.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

class SceneUIParam : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> ScrollRect;
  // Raised by its position tween.
  engine::Ref<engine::GameObject> Viewport;
  // A grid layout; its position tween scrolls to an icon.
  engine::Ref<engine::GameObject> Grid;
  engine::Ref<engine::Text> DialogTextbox;
  // Carries the text box's alpha and scale tweens.
  engine::Ref<engine::Image> DialogWindow;
  engine::Ref<engine::TweenAlpha> Bottom;
  engine::Ref<DynamicEventGameObject> IconTV;
  engine::Ref<DynamicEventGameObject> HintFindoutButton;
  float BubbleFadeInTime = 0.3f;
  float BubbleFadeOutTime = 0.3f;
  float ShowItemInScreenTime = 0.5f;
  float ChangeItemStateTime = 0.2f;
  engine::AnimationCurve ShowItemCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Ref<engine::Transform> BubbleNode;
};

}  // namespace vh
