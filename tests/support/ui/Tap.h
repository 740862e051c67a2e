#pragma once
// A tap on a control's input binding as the input module delivers a finger's tap without drag:
// press, release, click. Header only.
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vhtest {

inline void Click(vh::DynamicEventGameObject* binding) {
  ASSERT_NE(binding, nullptr);
  engine::PointerEventData tap;
  binding->OnPointerDown(tap);
  binding->OnPointerUp(tap);
  binding->OnPointerClick(tap);
}

inline void Click(engine::GameObject* object) {
  ASSERT_NE(object, nullptr);
  Click(vh::DynamicEventGameObject::Get(object));
}

}  // namespace vhtest
