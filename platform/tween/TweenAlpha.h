#pragma once
// Fades the first alpha target on its object (a UI graphic or canvas group).
#include "platform/object/Ref.h"
#include "platform/tween/IAlphaTarget.h"
#include "platform/tween/TypedTweener.h"

namespace engine {

class TweenAlpha : public TypedTweener<float> {
 public:
  static TweenAlpha* Begin(GameObject* target, float duration, float alpha) {
    return BeginTo<TweenAlpha>(target, duration, alpha);
  }

  // The target; found on the object at first use unless set.
  IAlphaTarget* target();
  void SetTarget(IAlphaTarget* target) { mTarget = target; mLookedUp = true; }

  float value() const override;
  void SetValue(const float& value) override;

 private:
  Ref<IAlphaTarget> mTarget;
  bool mLookedUp = false;
};

}  // namespace engine
