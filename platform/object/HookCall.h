#pragma once
// Calls a component hook; an exception from it is logged and the frame goes on.
#include <exception>
#include <string>

#include "platform/log/Debug.h"

namespace engine::detail {

template <class F>
void CallHook(F&& hook) {
  try {
    hook();
  } catch (const std::exception& e) {
    Debug::LogException(e.what());
  } catch (...) {
    Debug::LogException("unknown exception");
  }
}

}  // namespace engine::detail
