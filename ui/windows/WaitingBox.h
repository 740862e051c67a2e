#pragma once
// The busy indicator: a copy of template "WaitingBox" of UI group "global" placed over an
// object, removed by Close or when the wait object it watches has finished.
#include <memory>

#include "platform/loop/Task.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace vh {

class WaitingBox : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "WaitingBox";

  static engine::GameObject* Show(engine::GameObject* parent);
  static engine::GameObject* Show(engine::GameObject* parent, std::shared_ptr<engine::WaitObject> wait);
  void Close();

 private:
  engine::Task CloseAfter(std::shared_ptr<engine::WaitObject> wait);
};

}  // namespace vh
