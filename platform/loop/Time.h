#pragma once
// Frame clocks as the game reads them: scaled game time and real time of the current frame.

namespace engine {

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  double realtimeSinceStartup = 0.0;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  // Real seconds since the loop started; moves within a frame on the system clock.
  static double realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float value);
  static int frameCount();
};

}  // namespace engine
