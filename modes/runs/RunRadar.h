#pragma once
// The radar circle of the runs' hints: moved off its actor by a draw of 0.333 to 1 times
// AdventurePropRadarOffset on each axis, each in a drawn direction, and removed at the next
// actor tap.
namespace vh {

class SceneMarker;

class RunRadar {
 public:
  static constexpr float kNear = 0.333f;

  // The draws, in order: x, y, the sign of x, the sign of y.
  static void Place(SceneMarker* radar);
};

}  // namespace vh
