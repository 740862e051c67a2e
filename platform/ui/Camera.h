#pragma once
// An orthographic camera looking along its forward (+z) axis over the whole screen; camera
// canvases are placed in front of it and hit-tested through it.
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/object/Component.h"
#include "platform/ui/Ray.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize() const { return mOrthographicSize; }
  void SetOrthographicSize(float value) { mOrthographicSize = value; }
  float nearClipPlane() const { return mNear; }
  void SetNearClipPlane(float value) { mNear = value; }
  float farClipPlane() const { return mFar; }
  void SetFarClipPlane(float value) { mFar = value; }
  // The colour the screen is cleared to behind everything drawn.
  Color backgroundColor() const { return mBackgroundColor; }
  void SetBackgroundColor(Color value) { mBackgroundColor = value; }

  // The whole screen, in pixels.
  Rect pixelRect() const;
  float aspect() const;

  // Screen pixels plus z as the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ScreenPointToRay(Vector2 screen) const;

 private:
  float mOrthographicSize = 5.0f;
  float mNear = 0.3f;
  float mFar = 1000.0f;
  Color mBackgroundColor = Color::black();
};

}  // namespace engine
