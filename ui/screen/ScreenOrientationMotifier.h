/*
 * Holds the two layouts as plain value snapshots, along with the switch that chooses who watches
 * the orientation. The stored layouts are public, so they can be filled from outside before a turn
 * applies them.
 */
#pragma once
// Switches its rect between a stored portrait layout and a stored landscape layout, told by
// the orientation watcher or, with OverrideManager, watching by itself.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/object/Component.h"
#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "ui/screen/IDeviceOrientationHandler.h"

namespace vh {

inline constexpr const char* kNoRectTransformLog = "There is not RectTransform.";

class ScreenOrientationMotifier : public engine::Component, public IDeviceOrientationHandler {
 public:
  // A default-constructed snapshot has no turn, and applying it overwrites all six properties of
  // the rect.
  struct RectTransformRaw {
    engine::Vector2 anchoredPosition;
    engine::Vector2 sizeDelta;
    engine::Vector2 anchorMin;
    engine::Vector2 anchorMax;
    engine::Vector2 pivot;
    engine::Quaternion rotation = engine::Quaternion::identity();

    RectTransformRaw() = default;
    explicit RectTransformRaw(const engine::RectTransform& rect);
    void Apply(engine::RectTransform& rect) const;
  };

  bool OverrideManager = false;
  // This flag and the next are consulted only when OverrideManager is set.
  bool RunInPad = false;
  bool RunInPhone = false;
  RectTransformRaw Portrait;
  RectTransformRaw Landscape;

  void SetRectTransformRaw(const RectTransformRaw& raw);
  void OnDeviceOrientation(engine::ScreenOrientation orientation) override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The last orientation seen by this component itself; it stays Unknown while the shared watcher
  // is in charge.
  engine::ScreenOrientation _orientation = engine::ScreenOrientation::Unknown;
  engine::Ref<engine::RectTransform> mRect;
};

}  // namespace vh
