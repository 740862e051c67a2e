#pragma once
// The HUD of the spot-the-difference scenes: the puzzle HUD as it is.
#include "modes/windows/PuzzleHudWindow.h"

namespace vh {

class SceneDifferenceWindow : public PuzzleHudWindow {
 public:
  static constexpr const char* kWindowName = "SceneDifferenceWindow";
};

}  // namespace vh
