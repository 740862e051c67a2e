/*
 * Each SDL event is turned at once into calls on the Input queue, while the wheel pinch is a small
 * state machine advanced by both Translate and EndPump. Wheel starts the pinch and changes its
 * target distance; EndPump, run after the batch, queues at most one move for all the notches in it
 * and decides when the fingers lift. The held flags for the left button, Ctrl and the pinch
 * outlive a single event, so that presses and releases pair up and losing focus can cancel what is
 * down.
 */
#include "platform/render/SdlInputTranslator.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"

namespace engine {
namespace {

// The pinch uses other finger ids than the mouse, so a pinch and a left-button drag can run
// together without mixing their phases.
constexpr int kPointerFinger = 0;
constexpr int kPinchFingers[] = {1, 2};
constexpr float kPinchStartDistance = 200;
constexpr float kPinchStepFactor = 1.1f;  // per wheel notch
constexpr float kPinchMinDistance = 20;
constexpr float kPinchMaxDistance = 4000;
// A pinch lifts once the wheel has been still this many frames.
constexpr int kPinchIdlePumps = 10;

int MouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

bool FocusedInputField() {
  EventSystem* system = EventSystem::current();
  GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
  auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
  return field && field->isFocused();
}

}  // namespace

// On a screen 1080 high, y 0 becomes 1079.5 and y 1079 becomes 0.5, so both edge rows stay inside
// the screen.
Vector2 SdlInputTranslator::ToScreen(float x, float y) const {
  // Pixel centres, flipped to the screen's bottom-left origin.
  return {x + 0.5f, static_cast<float>(Screen::height()) - (y + 0.5f)};
}

void SdlInputTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      mPointer = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      Input::QueueMouseMove(mPointer);
      if (mLeftHeld) Input::QueueTouch(kPointerFinger, TouchPhase::Moved, mPointer);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      int button = MouseButtonIndex(event.button.button);
      if (button < 0) break;
      mPointer = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      Input::QueueMouseMove(mPointer);
      Input::QueueMouseButton(button, down);
      // Touch phases follow changes of the flag only. A release that arrives after ReleaseAll has
      // cancelled the finger still queues the button, but no second end for the touch.
      if (button == 0 && down != mLeftHeld) {
        mLeftHeld = down;
        Input::QueueTouch(kPointerFinger, down ? TouchPhase::Began : TouchPhase::Ended, mPointer);
      }
      break;
    }
    case SDL_MOUSEWHEEL: Wheel(event.wheel); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: Key(event.key, event.type == SDL_KEYDOWN); break;
    case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      break;
    default: break;
  }
}

void SdlInputTranslator::Key(const SDL_KeyboardEvent& key, bool down) {
  SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_LCTRL || code == SDLK_RCTRL) {
    mCtrlHeld = down;
    return;
  }
  // Auto-repeat would queue further presses for one release; only the first press counts.
  if (key.repeat) return;
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: Input::QueueKey(KeyCode::Escape, down); break;
    case SDLK_BACKSPACE:
      Input::QueueKey(KeyCode::Backspace, down);
      // While an input field takes typing, Backspace edits it and must not close the window.
      if (down) mBackspaceIsBack = !FocusedInputField();
      // The choice made at the press also serves the release. If focus moves to or from an input
      // field in between, Escape still gets either both halves or neither.
      if (mBackspaceIsBack) Input::QueueKey(KeyCode::Escape, down);
      if (!down) mBackspaceIsBack = false;
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: Input::QueueKey(KeyCode::Return, down); break;
    case SDLK_DELETE: Input::QueueKey(KeyCode::Delete, down); break;
    case SDLK_TAB: Input::QueueKey(KeyCode::Tab, down); break;
    case SDLK_SPACE: Input::QueueKey(KeyCode::Space, down); break;
    case SDLK_LEFT: Input::QueueKey(KeyCode::LeftArrow, down); break;
    case SDLK_RIGHT: Input::QueueKey(KeyCode::RightArrow, down); break;
    case SDLK_UP: Input::QueueKey(KeyCode::UpArrow, down); break;
    case SDLK_DOWN: Input::QueueKey(KeyCode::DownArrow, down); break;
    default: break;
  }
}

void SdlInputTranslator::Wheel(const SDL_MouseWheelEvent& wheel) {
  float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
  Vector2 delta{wheel.preciseX * flip, wheel.preciseY * flip};
  if (!mCtrlHeld) {
    Input::QueueScroll(delta);
    return;
  }
  if (!mPinch.active) {
    // The centre is taken once, so moving the pointer during the pinch does not drag the fingers
    // along. Both distances start equal, which means nothing is waiting to be moved yet.
    mPinch = Pinch{true, true, mPointer, kPinchStartDistance, kPinchStartDistance, 0, false};
    QueuePinch(TouchPhase::Began);
  }
  // Each notch multiplies, so zooming feels even at any spread: from 200, one notch up gives 220
  // and one down about 181.8. Fractions of a notch from precise wheels scale in the same way.
  mPinch.distance = std::clamp(mPinch.distance * std::pow(kPinchStepFactor, delta.y), kPinchMinDistance,
                               kPinchMaxDistance);
  mPinch.turned = true;
}

// The order matters: a waiting distance is queued as a move first, then the idle count is updated,
// and only then may the fingers lift, so they end where they last moved to.
void SdlInputTranslator::EndPump() {
  if (!mPinch.active) return;
  if (mPinch.justBegan) {
    // The fingers land in one frame and move from the next, as real ones would.
    mPinch.justBegan = false;
  } else if (mPinch.distance != mPinch.queuedDistance) {
    mPinch.queuedDistance = mPinch.distance;
    QueuePinch(TouchPhase::Moved);
  }
  mPinch.idlePumps = mPinch.turned ? 0 : mPinch.idlePumps + 1;
  mPinch.turned = false;
  if (!mCtrlHeld || mPinch.idlePumps >= kPinchIdlePumps) {
    QueuePinch(TouchPhase::Ended);
    mPinch.active = false;
  }
}

// The fingers lie level on both sides of the centre: a distance of 220 puts them 110 to the left
// and right.
void SdlInputTranslator::QueuePinch(TouchPhase phase) {
  float half = (phase == TouchPhase::Began ? kPinchStartDistance : mPinch.queuedDistance) * 0.5f;
  Input::QueueTouch(kPinchFingers[0], phase, mPinch.centre - Vector2{half, 0});
  Input::QueueTouch(kPinchFingers[1], phase, mPinch.centre + Vector2{half, 0});
}

void SdlInputTranslator::ReleaseAll() {
  // Focus went elsewhere: nothing may stay held that will never see its release.
  if (mLeftHeld) {
    Input::QueueMouseButton(0, false);
    Input::QueueTouch(kPointerFinger, TouchPhase::Canceled, mPointer);
    mLeftHeld = false;
  }
  mCtrlHeld = false;
  if (mPinch.active) {
    QueuePinch(TouchPhase::Canceled);
    mPinch.active = false;
  }
}

}  // namespace engine
