#pragma once
// A small inertia helper: a user speed that decays by a fixed step, and a clamp of a progress
// value through the tangent.
namespace vh {

class TweenClamp {
 public:
  void SetSpeed(float speed) { mUserSpeed = speed; }
  // One attenuation step.
  void Update();
  // tan of tc after clamping it to [0, 0.999]: 0 up to about 1.555.
  static float GetClampInertiaSpeed(float tc);

  float inertiaSpeed() const { return mInertiaSpeed; }
  float inertiaAttenuationSpeed() const { return mInertiaAttenuationSpeed; }
  void SetInertiaAttenuationSpeed(float value) { mInertiaAttenuationSpeed = value; }

 private:
  float mUserSpeed = 0;
  float mInertiaSpeed = 0;
  float mInertiaAttenuationSpeed = 0;
};

}  // namespace vh
