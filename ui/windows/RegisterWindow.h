#pragma once
// Registers a window type: the template flags every window has, then the window's own fields.
#include <utility>
#include <vector>

#include "platform/reflect/Registry.h"
#include "ui/windows/WindowBase.h"

namespace vh {

template <class W>
void RegisterWindow(engine::Registry& registry, const char* name, std::vector<engine::FieldOf<W>> fields = {}) {
  fields.insert(fields.begin(), {engine::Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow),
                                 engine::Field("IsHUD", &WindowBase::IsHUD)});
  registry.Register<W>(name, std::move(fields));
}

}  // namespace vh
