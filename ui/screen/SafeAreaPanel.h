#pragma once
// Keeps its rect's anchors inside the screen's safe area on the chosen sides. On a window's
// root it waits for the stack's kInitialByWindow, so it starts from the stretched window.
#include "platform/math/Vector2.h"
#include "platform/object/Component.h"
#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "ui/screen/IDeviceOrientationHandler.h"

namespace vh {

class SafeAreaPanel : public engine::Component, public IDeviceOrientationHandler {
 public:
  bool Left = true;
  bool Right = true;
  bool Top = true;
  bool Bottom = true;

  void Initial();
  void InitialByWindow() { Initial(); }
  void ApplySafeArea();
  static float UpdateAnchor(float min, float max, float v);
  void OnDeviceOrientation(engine::ScreenOrientation orientation) override;

  void Awake() override;
  void OnDestroy() override;
  bool ReceiveMessage(std::string_view name, const std::any& arg) override;

 private:
  engine::Ref<engine::RectTransform> target;
  engine::Vector2 oriTargetMin;
  engine::Vector2 oriTargetMax;
  bool ignoreRectChange = false;
  bool mInitialized = false;
};

}  // namespace vh
