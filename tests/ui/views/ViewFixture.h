#pragma once
// A 400 x 400 scroll view in the middle of a 1080 x 1920 overlay canvas, stepped at 60 frames
// per second, with pointer events sent straight to its handlers.
#include <gtest/gtest.h>

#include "platform/ui/PointerEventData.h"
#include "tests/platform/ui/UiTestScene.h"

namespace viewtest {

using engine::Vector2;
using uitest::MakeRect;
using uitest::RectOf;

// The view's centre on screen.
constexpr Vector2 kCentre{540, 960};

inline engine::PointerEventData PointerAt(Vector2 position) {
  engine::PointerEventData data(nullptr);
  data.position = position;
  data.pressPosition = position;
  return data;
}

}  // namespace viewtest
