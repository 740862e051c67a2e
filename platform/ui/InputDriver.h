#pragma once
// Scripted input for tests and headless runs: taps, drags, pinches, wheel turns, keys and text
// at given frame numbers (Time::frameCount of the frame whose input phase plays them).
//
// Script file (--input FILE): JSON, an object with "steps" (or a bare array of steps); each
// step has "frame" and one action; positions are screen pixels from the bottom-left corner:
//   {"frame": 10, "tap": [540, 960]}                       finger down at 10, up at 11
//   {"frame": 12, "tapObject": "Canvas/Menu/Play"}          tap the centre of that object (path of names from a root)
//   {"frame": 20, "drag": [[540, 400], [540, 1400]], "frames": 10}
//                                                           down at 20, moves along the path over frames 21..30, up at 31
//   {"frame": 40, "pinch": {"center": [540, 960], "from": 200, "to": 500}, "frames": 10}
//                                                           two fingers on a horizontal line, their distance from -> to
//   {"frame": 60, "wheel": [0, -3], "at": [540, 960]}       mouse wheel at a point
//   {"frame": 70, "back": true}                             back key down at 70, up at 71
//   {"frame": 80, "text": "hello"}                          typed text
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "platform/ui/Input.h"

namespace engine {

class InputDriver : public IInputFeeder {
 public:
  InputDriver();
  ~InputDriver() override;
  InputDriver(const InputDriver&) = delete;
  InputDriver& operator=(const InputDriver&) = delete;

  void Tap(int frame, Vector2 screen, int fingerId = 0);
  // At the object's centre on screen as it stands when the tap plays; nothing when it is gone.
  void TapObject(int frame, RectTransform* target, int fingerId = 0);
  void TapObject(int frame, std::string path, int fingerId = 0);
  // Down at path[0] in `frame`, then evenly along the path over `frames` frames, up one frame later.
  void Drag(int frame, std::vector<Vector2> path, int frames, int fingerId = 0);
  void Pinch(int frame, Vector2 centre, float fromDistance, float toDistance, int frames);
  void Wheel(int frame, Vector2 at, Vector2 delta);
  void Key(int frame, KeyCode key);
  void BackKey(int frame) { Key(frame, KeyCode::Escape); }
  void Type(int frame, std::string text);

  // Adds the steps of a script; a malformed script is logged and adds nothing.
  bool LoadScript(std::string_view json);
  bool LoadFile(const std::string& path);

  // The last frame with something to play.
  int lastFrame() const;
  void Feed(int frame) override;

  // The centre of a rect on screen, through its canvas's camera.
  static Vector2 ScreenCentreOf(const RectTransform& target);
  // The object reached by a path of names from a root of the current world ("Canvas/Menu/Play").
  static GameObject* FindByPath(std::string_view path);

 private:
  void At(int frame, std::function<void()> action);
  std::multimap<int, std::function<void()>> mSteps;
};

}  // namespace engine
