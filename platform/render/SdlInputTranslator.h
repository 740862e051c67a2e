#pragma once
// Turns window events into the toolkit's input queue: the left mouse button is also finger 0
// (press, drag, release), the wheel scrolls and with Ctrl held pinches two fingers about the
// pointer, Escape (and Backspace outside a focused input field) is the back key.
#include <SDL.h>

#include "platform/math/Vector2.h"
#include "platform/ui/Input.h"

namespace engine {

class SdlInputTranslator {
 public:
  // Window coordinates are the screen's pixels from the top-left corner.
  void Translate(const SDL_Event& event);
  // After each batch of events: moves or lifts the wheel pinch.
  void EndPump();

 private:
  Vector2 ToScreen(float x, float y) const;
  void Key(const SDL_KeyboardEvent& key, bool down);
  void Wheel(const SDL_MouseWheelEvent& wheel);
  void QueuePinch(TouchPhase phase);
  void ReleaseAll();

  bool mLeftHeld = false;
  bool mCtrlHeld = false;
  bool mBackspaceIsBack = false;  // this press of Backspace also went down as the back key
  Vector2 mPointer;
  struct Pinch {
    bool active = false;
    bool justBegan = false;
    Vector2 centre;
    float distance = 0;
    float queuedDistance = 0;
    int idlePumps = 0;
    bool turned = false;
  } mPinch;
};

}  // namespace engine
