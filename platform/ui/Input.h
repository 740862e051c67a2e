#pragma once
// The input state of the current frame: mouse, touches, keys and typed text. A window (or the
// scripted driver) queues raw events; each frame's input phase samples them into the state
// the game reads until the next frame.
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  // Movement in this frame.
  Vector2 deltaPosition;
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

// The keys the game and the toolkit read; Escape is the back key.
enum class KeyCode { Escape, Return, Backspace, Delete, Tab, Space, LeftArrow, RightArrow, UpArrow, DownArrow };

// Something that queues input for a frame before it is sampled (the scripted driver).
class IInputFeeder {
 public:
  virtual ~IInputFeeder() = default;
  virtual void Feed(int frame) = 0;
};

class Input {
 public:
  static Vector2 mousePosition();
  // True once any mouse event has arrived.
  static bool mousePresent();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mouseScrollDelta();

  static int touchCount();
  // A copy of touch i of this frame; out of range gives a default touch (logged).
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  // When off, only the first finger down is reported; later ones are ignored until it lifts.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool value);

  static bool GetKey(KeyCode key);
  // Went down (or up) in this frame.
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Text typed in this frame, UTF-8.
  static const std::string& inputString();

  // Raw events, applied in order at the next sampling.
  static void QueueMouseMove(Vector2 position);
  static void QueueMouseButton(int button, bool down);
  static void QueueScroll(Vector2 delta);
  // Began, Moved, Ended or Canceled; Stationary is worked out by the sampling.
  static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void QueueKey(KeyCode key, bool down);
  static void QueueText(std::string utf8);

  static void AddFeeder(IInputFeeder* feeder);
  static void RemoveFeeder(IInputFeeder* feeder);

  // The input phase: feeders queue, then the queue becomes this frame's state.
  static void Sample(int frame, float deltaTime);
  // Forgets every state and queued event (tests, a new run).
  static void Reset();
};

}  // namespace engine
