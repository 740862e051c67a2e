#pragma once
// Tints the first colour target on its object (a UI graphic).
#include "platform/object/Ref.h"
#include "platform/tween/IColorTarget.h"
#include "platform/tween/TypedTweener.h"

namespace engine {

class TweenColor : public TypedTweener<Color> {
 public:
  TweenColor() {
    from = Color::white();
    to = Color::white();
  }
  static TweenColor* Begin(GameObject* target, float duration, Color color) {
    return BeginTo<TweenColor>(target, duration, color);
  }

  // The target; found on the object at first use unless set.
  IColorTarget* target();
  void SetTarget(IColorTarget* target) { mTarget = target; mLookedUp = true; }

  Color value() const override;
  void SetValue(const Color& value) override;

 private:
  Ref<IColorTarget> mTarget;
  bool mLookedUp = false;
};

}  // namespace engine
