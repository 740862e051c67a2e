#pragma once
// Sets the scale factor of the canvas scaler beside it by device class, fixed or in ratio to
// the screen's short side, whenever its rect's size changes.
#include "platform/object/Ref.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIBehaviour.h"

namespace vh {

class CustomCanvasScaler : public engine::UIBehaviour {
 public:
  enum class ScaleType : int { Fixed = 0, Ratio = 1 };

  ScaleType Type = ScaleType::Fixed;
  float IPadScale = 1.0f;
  float IPhoneScale = 1.0f;
  float BaseDimension = 1080.0f;

  engine::CanvasScaler* CanvasScaler();
  static float GetScreenDimension();
  void OnRectTransformDimensionsChange() override;

 private:
  engine::Ref<engine::CanvasScaler> mCanvasScaler;
};

}  // namespace vh
