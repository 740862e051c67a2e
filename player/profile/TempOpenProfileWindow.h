#pragma once
// Opens the profile through the loading switch when its object is tapped.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

class TempOpenProfileWindow : public engine::Component {
 public:
  static constexpr const char* kWindowName = "ProfileWindow";
  static constexpr const char* kUIGroup = "profile";
  static constexpr const char* kAchievementGroup = "Achievement";

  engine::Ref<DynamicEventGameObject> Button;

  void Awake() override;

 private:
  void Open(engine::PointerEventData&);
};

}  // namespace vh
