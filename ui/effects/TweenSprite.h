#pragma once
// Swaps the image on its object between two sprites at the middle of the run.
#include <memory>

#include "platform/object/Ref.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace vh {

class TweenSprite : public engine::UITweener {
 public:
  using Value = std::shared_ptr<const engine::Sprite>;

  Value from;
  Value to;

  virtual Value value() const { return mValue; }
  virtual void SetValue(const Value& value);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  Value mValue;
  engine::Ref<engine::Image> mImage;
  bool mImageTaken = false;
};

}  // namespace vh
