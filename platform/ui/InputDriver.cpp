/*
 * Plays scripted input by keeping actions in a map ordered by frame and running those that are due
 * when Input::Sample calls Feed. The public calls such as Tap and Drag expand into actions for
 * single frames that queue raw events, so scripted input takes the same path as a window's.
 * LoadScript parses JSON into a second driver through the same calls and merges its actions only
 * when every step was read. The constructor and destructor register and unregister the driver by
 * pointer, so it has to stay at one address.
 */
#include "platform/ui/InputDriver.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/io/Files.h"
#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Returns the point at fraction t of the path's length; the path must not be empty. For (0,0),
// (100,0), (100,300) and t 0.5, the length is 400 and 200 is wanted: the first leg uses up 100,
// and the other 100 is a third of the second leg, giving (100,100).
Vector2 PointAlong(const std::vector<Vector2>& path, float t) {
  if (path.size() == 1) return path.front();
  float total = 0;
  for (size_t i = 1; i < path.size(); ++i) total += Vector2::Distance(path[i - 1], path[i]);
  float wanted = total * t;
  for (size_t i = 1; i < path.size(); ++i) {
    float leg = Vector2::Distance(path[i - 1], path[i]);
    // The last leg takes whatever is left, so rounding cannot run past the end; a leg of zero
    // length returns its end point instead of dividing by zero.
    if (wanted <= leg || i + 1 == path.size())
      return leg > 0 ? Vector2::LerpUnclamped(path[i - 1], path[i], std::min(1.0f, wanted / leg)) : path[i];
    wanted -= leg;
  }
  return path.back();
}

// What one script may ask for, so a few bytes of script cannot ask for gigabytes of steps.
constexpr std::size_t kMaxSteps = 10000;
constexpr std::int64_t kMaxStepFrames = 3600;      // one minute of movement at 60 frames per second
constexpr std::int64_t kMaxScriptFrames = 216000;  // one hour over the whole script
constexpr std::size_t kMaxPathPoints = 1000;
constexpr double kMaxCoordinate = 1e6;             // pixels, well beyond any screen

std::int64_t ReadWhole(const nlohmann::json& j, const char* what) {
  if (j.is_number_float()) {
    double value = j.get<double>();
    // 12.0 counts as 12, while 12.5 is refused. The negated test also catches NaN, and 9e18 lies
    // below the int64 limit, so the cast is defined.
    if (value != std::trunc(value) || !(std::abs(value) < 9e18))
      throw std::runtime_error(std::string(what) + " " + j.dump() + " is not a whole number in range");
    return static_cast<std::int64_t>(value);
  }
  if (!j.is_number_integer()) throw std::runtime_error(std::string(what) + " must be a whole number");
  if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
    throw std::runtime_error(std::string(what) + " " + j.dump() + " is out of range");
  return j.get<std::int64_t>();
}

int ReadFrame(const nlohmann::json& j) {
  std::int64_t frame = ReadWhole(j, "frame");
  if (frame < INT_MIN || frame > INT_MAX) throw std::runtime_error("frame " + j.dump() + " is out of range");
  return static_cast<int>(frame);
}

float ReadCoordinate(const nlohmann::json& j) {
  if (!j.is_number()) throw std::runtime_error("a coordinate must be a number");
  double value = j.get<double>();
  if (!(std::abs(value) <= kMaxCoordinate))
    throw std::runtime_error("coordinate " + j.dump() + " is beyond " + std::to_string(static_cast<int>(kMaxCoordinate)));
  return static_cast<float>(value);
}

Vector2 ReadPoint(const nlohmann::json& j) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw std::runtime_error("a point is [x, y]");
  return {ReadCoordinate(j[0]), ReadCoordinate(j[1])};
}

// The step's "frames" (1 when absent; less than 1 moves in one frame), checked against the caps.
int ReadFrames(const nlohmann::json& step, int frame, std::int64_t& scriptFrames) {
  std::int64_t frames = step.contains("frames") ? ReadWhole(step["frames"], "frames") : 1;
  frames = std::max<std::int64_t>(1, frames);
  if (frames > kMaxStepFrames)
    throw std::runtime_error("frames " + std::to_string(frames) + " is more than " + std::to_string(kMaxStepFrames));
  // The sum is done in 64 bits, so it cannot overflow before the test; the extra 1 is the frame in
  // which the fingers lift.
  if (frame + frames + 1 > INT_MAX) throw std::runtime_error("it ends beyond the last frame number");
  // The total runs across the script's drags and pinches, the two actions that read a length.
  scriptFrames += frames;
  if (scriptFrames > kMaxScriptFrames)
    throw std::runtime_error("the script's steps last more than " + std::to_string(kMaxScriptFrames) + " frames");
  return static_cast<int>(frames);
}

// The first name in this list that the step contains wins, so a step with both "tap" and "drag" is
// a tap.
const char* ActionOf(const nlohmann::json& step) {
  for (const char* action : {"tap", "tapObject", "drag", "pinch", "wheel", "back", "text"})
    if (step.contains(action)) return action;
  return nullptr;
}

}  // namespace

InputDriver::InputDriver() { Input::AddFeeder(this); }
InputDriver::~InputDriver() { Input::RemoveFeeder(this); }

void InputDriver::At(int frame, std::function<void()> action) { mSteps.emplace(frame, std::move(action)); }

// The press and the release need separate frames: sampled together they would leave a single touch
// that is already Ended, and Began would never be seen.
void InputDriver::Tap(int frame, Vector2 screen, int fingerId) {
  At(frame, [=] { Input::QueueTouch(fingerId, TouchPhase::Began, screen); });
  At(frame + 1, [=] { Input::QueueTouch(fingerId, TouchPhase::Ended, screen); });
}

void InputDriver::TapObject(int frame, RectTransform* target, int fingerId) {
  Ref<RectTransform> ref(target);
  // Both actions share this point, so the finger lifts where it went down even if the object has
  // moved since.
  auto where = std::make_shared<Vector2>();
  At(frame, [=] {
    if (!ref) {
      Debug::LogWarning("InputDriver: the object to tap is gone");
      return;
    }
    *where = ScreenCentreOf(*ref);
    Input::QueueTouch(fingerId, TouchPhase::Began, *where);
  });
  // This runs even if the press was skipped; ApplyTouch then drops the release, unless another
  // step has that finger down.
  At(frame + 1, [=] { Input::QueueTouch(fingerId, TouchPhase::Ended, *where); });
}

void InputDriver::TapObject(int frame, std::string path, int fingerId) {
  auto where = std::make_shared<Vector2>();
  At(frame, [=] {
    // The path is resolved when the tap plays, so the object may be created after the step was
    // added.
    GameObject* found = FindByPath(path);
    auto* rt = found ? dynamic_cast<RectTransform*>(found->transform()) : nullptr;
    if (!rt) {
      Debug::LogWarning("InputDriver: no UI object at " + path);
      return;
    }
    *where = ScreenCentreOf(*rt);
    Input::QueueTouch(fingerId, TouchPhase::Began, *where);
  });
  At(frame + 1, [=] { Input::QueueTouch(fingerId, TouchPhase::Ended, *where); });
}

void InputDriver::Drag(int frame, std::vector<Vector2> path, int frames, int fingerId) {
  if (path.empty()) return;
  frames = std::max(1, frames);
  At(frame, [=] { Input::QueueTouch(fingerId, TouchPhase::Began, path.front()); });
  // k starts at 1, so the last move lands on the end of the path: 100 pixels in 4 frames gives 25,
  // 50, 75 and 100. The release then adds no movement.
  for (int k = 1; k <= frames; ++k) {
    Vector2 p = PointAlong(path, static_cast<float>(k) / static_cast<float>(frames));
    At(frame + k, [=] { Input::QueueTouch(fingerId, TouchPhase::Moved, p); });
  }
  At(frame + frames + 1, [=] { Input::QueueTouch(fingerId, TouchPhase::Ended, path.back()); });
}

// Uses fingers 0 and 1, so it must not overlap other steps on those ids, and it needs multi-touch
// on, or the second finger is ignored. From 200 to 500 in 10 frames, the first move has distance
// 230: around x 540 the fingers are at 425 and 655.
void InputDriver::Pinch(int frame, Vector2 centre, float fromDistance, float toDistance, int frames) {
  frames = std::max(1, frames);
  auto fingers = [centre](float distance) {
    return std::pair{centre - Vector2{distance * 0.5f, 0}, centre + Vector2{distance * 0.5f, 0}};
  };
  At(frame, [=] {
    auto [a, b] = fingers(fromDistance);
    Input::QueueTouch(0, TouchPhase::Began, a);
    Input::QueueTouch(1, TouchPhase::Began, b);
  });
  for (int k = 1; k <= frames; ++k) {
    float d = fromDistance + (toDistance - fromDistance) * static_cast<float>(k) / static_cast<float>(frames);
    At(frame + k, [=] {
      auto [a, b] = fingers(d);
      Input::QueueTouch(0, TouchPhase::Moved, a);
      Input::QueueTouch(1, TouchPhase::Moved, b);
    });
  }
  At(frame + frames + 1, [=] {
    auto [a, b] = fingers(toDistance);
    Input::QueueTouch(0, TouchPhase::Ended, a);
    Input::QueueTouch(1, TouchPhase::Ended, b);
  });
}

void InputDriver::Wheel(int frame, Vector2 at, Vector2 delta) {
  At(frame, [=] {
    Input::QueueMouseMove(at);
    Input::QueueScroll(delta);
  });
}

void InputDriver::Key(int frame, KeyCode key) {
  At(frame, [=] { Input::QueueKey(key, true); });
  At(frame + 1, [=] { Input::QueueKey(key, false); });
}

void InputDriver::Type(int frame, std::string text) {
  At(frame, [text = std::move(text)] { Input::QueueText(text); });
}

bool InputDriver::LoadScript(std::string_view text) {
  InputDriver staged;  // steps land only when the whole script reads well
  // The staged driver must not feed input itself. Its actions capture no pointer to it, so they
  // can outlive it after the merge.
  Input::RemoveFeeder(&staged);
  try {
    auto doc = nlohmann::json::parse(text);
    const auto& steps = doc.is_object() ? doc.at("steps") : doc;
    if (!steps.is_array()) throw std::runtime_error("steps must be an array");
    if (steps.size() > kMaxSteps)
      throw std::runtime_error("more than " + std::to_string(kMaxSteps) + " steps (" + std::to_string(steps.size()) + ")");
    std::int64_t scriptFrames = 0;
    for (std::size_t index = 0; index < steps.size(); ++index) {
      const auto& s = steps[index];
      const char* action = s.is_object() ? ActionOf(s) : nullptr;
      try {
        int frame = ReadFrame(s.at("frame"));
        if (!action) throw std::runtime_error("a step without a known action at frame " + std::to_string(frame));
        const std::string_view name = action;
        if (name == "tap") {
          // ActionOf has shown that this key exists, which the const operator[] requires; keys not
          // yet proven go through at, which throws, or are tested with contains.
          staged.Tap(frame, ReadPoint(s["tap"]));
        } else if (name == "tapObject") {
          staged.TapObject(frame, s["tapObject"].get<std::string>());
        } else if (name == "drag") {
          const auto& points = s["drag"];
          if (!points.is_array() || points.empty()) throw std::runtime_error("a drag needs a path");
          if (points.size() > kMaxPathPoints)
            throw std::runtime_error("a drag path has at most " + std::to_string(kMaxPathPoints) + " points");
          std::vector<Vector2> path;
          for (const auto& p : points) path.push_back(ReadPoint(p));
          staged.Drag(frame, path, ReadFrames(s, frame, scriptFrames));
        } else if (name == "pinch") {
          const auto& p = s["pinch"];
          staged.Pinch(frame, ReadPoint(p.at("center")), ReadCoordinate(p.at("from")), ReadCoordinate(p.at("to")),
                       ReadFrames(s, frame, scriptFrames));
        } else if (name == "wheel") {
          staged.Wheel(frame, ReadPoint(s.at("at")), ReadPoint(s["wheel"]));
        } else if (name == "back") {
          staged.BackKey(frame);
        } else {
          staged.Type(frame, s["text"].get<std::string>());
        }
      } catch (const std::exception& e) {
        throw std::runtime_error("step " + std::to_string(index + 1) + (action ? std::string(" (") + action + ")" : "") +
                                 ": " + e.what());
      }
    }
  } catch (const std::exception& e) {
    Debug::LogError(std::string("InputDriver: bad input script: ") + e.what());
    return false;
  }
  mSteps.merge(staged.mSteps);
  return true;
}

bool InputDriver::LoadFile(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    Debug::LogError("InputDriver: input script " + path + " is a folder, not a file");
    return false;
  }
  auto text = files::ReadAll(path);
  if (!text) {
    Debug::LogError("InputDriver: cannot read input script " + path);
    return false;
  }
  return LoadScript(*text);
}

// Played steps are gone from the map, so this covers pending ones only and is 0 when none are
// left.
int InputDriver::lastFrame() const { return mSteps.empty() ? 0 : mSteps.rbegin()->first; }

void InputDriver::Feed(int frame) {
  // Steps for frames already past (a script loaded late) play now, in order.
  while (!mSteps.empty() && mSteps.begin()->first <= frame) {
    // The action leaves the map before it runs, so it may add steps itself; one due by this frame
    // still plays in this loop.
    auto action = std::move(mSteps.begin()->second);
    mSteps.erase(mSteps.begin());
    action();
  }
}

Vector2 InputDriver::ScreenCentreOf(const RectTransform& target) {
  Rect r = target.rect();
  Vector3 world = RectTransformUtility::LocalToWorldMatrix(target).MultiplyPoint(r.center());
  Camera* camera = nullptr;
  if (auto* canvas = target.GetComponentInParent<Canvas>(true)) camera = canvas->eventCamera();
  return RectTransformUtility::WorldToScreenPoint(camera, world);
}

GameObject* InputDriver::FindByPath(std::string_view path) {
  World* world = World::Current();
  if (!world) return nullptr;
  GameObject* at = nullptr;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view name = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // The first name is looked up among the roots, later ones among the children of the last
    // match; a miss ends the walk, so a later name is never tried as a root.
    at = at ? at->FindChild(name) : world->FindRoot(name);
    if (!at || slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return at;
}

}  // namespace engine
