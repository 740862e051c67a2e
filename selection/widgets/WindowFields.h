#pragma once
// The registry fields of a window type: the base's template flags first, then its own.
#include <vector>

#include "platform/reflect/Registry.h"
#include "ui/windows/WindowBase.h"

namespace vh {

template <class W>
std::vector<engine::FieldOf<W>> WindowFields(std::vector<engine::FieldOf<W>> fields) {
  fields.insert(fields.begin(), {engine::Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow),
                                 engine::Field("IsHUD", &WindowBase::IsHUD)});
  return fields;
}

}  // namespace vh
