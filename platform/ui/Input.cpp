/*
 * Turns queued raw events into one stable snapshot of input per frame. The Queue calls only append
 * to a list; Sample lets the feeders add theirs, clears what lasted one frame, then replays the
 * list in order over the held state. The getters read that snapshot and change nothing, so readers
 * in one frame agree until the next Sample. All of it lives in one static state without a lock, so
 * queueing, sampling and reading belong on one thread.
 */
#include "platform/ui/Input.h"

#include <algorithm>
#include <array>
#include <variant>

#include "platform/log/Debug.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;
// DownArrow has to stay the last KeyCode, since its value sizes the key arrays that are indexed by
// key.
constexpr int kKeyCount = static_cast<int>(KeyCode::DownArrow) + 1;

struct MouseMove { Vector2 position; };
struct MouseButton { int button; bool down; };
struct Scroll { Vector2 delta; };
struct TouchEvent { int fingerId; TouchPhase phase; Vector2 position; };
struct KeyEvent { KeyCode key; bool down; };
struct TextEvent { std::string text; };
using RawEvent = std::variant<MouseMove, MouseButton, Scroll, TouchEvent, KeyEvent, TextEvent>;

struct InputState {
  std::vector<RawEvent> queue;
  std::vector<IInputFeeder*> feeders;
  Vector2 mousePosition;
  bool mousePresent = false;
  std::array<bool, kMouseButtons> held{}, down{}, up{};
  Vector2 scroll;
  std::vector<Touch> touches;
  bool multiTouch = true;
  std::array<bool, kKeyCount> keyHeld{}, keyDown{}, keyUp{};
  std::string typed;
};

InputState& State() {
  static InputState state;
  return state;
}

int KeyIndex(KeyCode key) { return static_cast<int>(key); }

// Folds one event into the touch list. Several events of one finger in a frame add up: moves of 5
// and 7 pixels to the right give a deltaPosition.x of 12.
void ApplyTouch(InputState& s, const TouchEvent& e, float dt) {
  auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
  if (e.phase == TouchPhase::Began) {
    // A second Began for a finger already listed replaces its entry, so an id is in the list at
    // most once.
    if (it != s.touches.end()) s.touches.erase(it);
    // A finger that lifted in this sample is still listed as Ended but does not block a new one.
    bool fingerDown = std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) {
      return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    if (!s.multiTouch && fingerDown) return;
    s.touches.push_back({e.fingerId, e.position, {}, dt, 1, TouchPhase::Began});
    return;
  }
  if (it == s.touches.end()) return;  // a finger we never saw go down (or ignored)
  it->deltaPosition += e.position - it->position;
  it->position = e.position;
  if (e.phase == TouchPhase::Moved) {
    // A finger that went down and moved in the same frame still reports Began, so readers do not
    // miss the press; the movement stays in deltaPosition.
    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
    it->phase = e.phase;
  }
}

}  // namespace

Vector2 Input::mousePosition() { return State().mousePosition; }
bool Input::mousePresent() { return State().mousePresent; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < kMouseButtons && State().held[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kMouseButtons && State().down[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kMouseButtons && State().up[static_cast<size_t>(b)]; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = State().touches;
  // The fallback has finger 0 and phase Began, the same as a real new touch, so callers should
  // check touchCount first.
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Debug::LogError("Index out of bounds.");
    return {};
  }
  return touches[static_cast<size_t>(index)];
}

// The reference is to the live list, which the next Sample edits in place; copy what must outlast
// the frame.
const std::vector<Touch>& Input::touches() { return State().touches; }
bool Input::multiTouchEnabled() { return State().multiTouch; }
void Input::SetMultiTouchEnabled(bool value) { State().multiTouch = value; }

bool Input::GetKey(KeyCode key) { return State().keyHeld[static_cast<size_t>(KeyIndex(key))]; }
bool Input::GetKeyDown(KeyCode key) { return State().keyDown[static_cast<size_t>(KeyIndex(key))]; }
bool Input::GetKeyUp(KeyCode key) { return State().keyUp[static_cast<size_t>(KeyIndex(key))]; }
const std::string& Input::inputString() { return State().typed; }

void Input::QueueMouseMove(Vector2 position) { State().queue.emplace_back(MouseMove{position}); }
void Input::QueueMouseButton(int button, bool down) {
  if (button < 0 || button >= kMouseButtons) return;
  State().queue.emplace_back(MouseButton{button, down});
}
void Input::QueueScroll(Vector2 delta) { State().queue.emplace_back(Scroll{delta}); }
void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
  if (phase == TouchPhase::Stationary) return;
  State().queue.emplace_back(TouchEvent{fingerId, phase, position});
}
void Input::QueueKey(KeyCode key, bool down) { State().queue.emplace_back(KeyEvent{key, down}); }
void Input::QueueText(std::string utf8) { State().queue.emplace_back(TextEvent{std::move(utf8)}); }

void Input::AddFeeder(IInputFeeder* feeder) {
  auto& feeders = State().feeders;
  if (feeder && std::find(feeders.begin(), feeders.end(), feeder) == feeders.end()) feeders.push_back(feeder);
}

void Input::RemoveFeeder(IInputFeeder* feeder) { std::erase(State().feeders, feeder); }

void Input::Sample(int frame, float deltaTime) {
  InputState& s = State();
  auto feeders = s.feeders;  // a feeder may remove itself
  for (auto* feeder : feeders) feeder->Feed(frame);

  // Ended and canceled touches have been readable since the last sampling and go now, before the
  // new events are applied.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    t.deltaTime = deltaTime;
  }
  s.down = {};
  s.up = {};
  s.keyDown = {};
  s.keyUp = {};
  s.scroll = {};
  s.typed.clear();

  auto queue = std::move(s.queue);
  s.queue.clear();
  for (const auto& event : queue) {
    if (auto* move = std::get_if<MouseMove>(&event)) {
      s.mousePosition = move->position;
      s.mousePresent = true;
    } else if (auto* button = std::get_if<MouseButton>(&event)) {
      auto b = static_cast<size_t>(button->button);
      // Edges come from comparing with the held state: a repeated down gives no second edge, while
      // down and up in one frame set both flags and leave the button released.
      if (button->down && !s.held[b]) s.down[b] = true;
      if (!button->down && s.held[b]) s.up[b] = true;
      s.held[b] = button->down;
      s.mousePresent = true;
    } else if (auto* scroll = std::get_if<Scroll>(&event)) {
      s.scroll += scroll->delta;
      s.mousePresent = true;
    } else if (auto* touch = std::get_if<TouchEvent>(&event)) {
      ApplyTouch(s, *touch, deltaTime);
    } else if (auto* key = std::get_if<KeyEvent>(&event)) {
      auto k = static_cast<size_t>(KeyIndex(key->key));
      if (key->down && !s.keyHeld[k]) s.keyDown[k] = true;
      if (!key->down && s.keyHeld[k]) s.keyUp[k] = true;
      s.keyHeld[k] = key->down;
    } else if (auto* text = std::get_if<TextEvent>(&event)) {
      s.typed += text->text;
    }
  }
}

void Input::Reset() {
  // Registered feeders are carried over, as a driver adds itself only in its constructor; the rest
  // returns to its defaults, including multi-touch being on.
  auto feeders = std::move(State().feeders);
  State() = InputState{};
  State().feeders = std::move(feeders);
}

}  // namespace engine
