#pragma once
// The event system's pixel drag threshold and its square, read from the global object's event
// system the first time they are asked for and kept for the run (negative = not read yet).
namespace vh {

class DragThreshold {
 public:
  static float Pixel();
  static float Squared();
  // Forgets the cached values (tests that start a new run).
  static void ResetCache();

 private:
  static float sPixel;
  static float sSquared;
};

}  // namespace vh
