#pragma once
// Sizes its rect by factors of the size it had when the tween first touched it.
#include "platform/math/Vector2.h"
#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "platform/tween/TypedTweener.h"

namespace vh {

class TweenScaleSize : public engine::TypedTweener<engine::Vector2> {
 public:
  enum class DimensionType { Width = 0, Height = 1, Both = 2 };

  DimensionType Type = DimensionType::Both;

  static TweenScaleSize* Begin(engine::GameObject* target, engine::Vector2 from, engine::Vector2 to, float duration,
                               float delay);

  engine::Vector2 value() const override { return mValue; }
  void SetValue(const engine::Vector2& value) override;

 private:
  engine::RectTransform* Rect();

  engine::Vector2 mValue;
  engine::Ref<engine::RectTransform> mRect;
  engine::Vector2 mBaseSize;
  bool mRectTaken = false;
};

}  // namespace vh
