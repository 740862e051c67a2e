#pragma once
// An actor component whose tap asks the day/night logic to switch.
#include <any>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace vh {

class Scene;

class SwitchDayNight : public engine::Component {
 public:
  engine::Ref<Scene> SceneRoot;

  void Start() override;
  void ActorClick();
  bool ReceiveMessage(std::string_view name, const std::any& arg) override;
};

}  // namespace vh
