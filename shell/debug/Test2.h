#pragma once
// A load test: copies of the object template "cy1" of bundle "scenes_station", laid out in rows
// of a hundred, under the window; the bundle is held while the window lives.
#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class Test2 : public WindowBase {
 public:
  static constexpr const char* kBundle = "scenes_station";
  static constexpr const char* kTemplate = "cy1";

  engine::Ref<DynamicEventGameObject> button;
  int count = 100;

  void Awake() override;
  void OnDestroy() override;
  // Makes count copies; copy i is 10 (i % 100) wide and 10 (i / 100) high.
  void MakeCopies();

 private:
  bool mBundleHeld = false;
};

}  // namespace vh
