#pragma once
// The one rule from a scene's type to its entry window, used by the selector page, the activity
// page and the selector window; the selector window does not tell the mode scenes apart.
#include <optional>
#include <string>

#include "platform/tween/TweenAlpha.h"

namespace engine {
class GameObject;
}

namespace vh {

class SceneInfo;

inline constexpr const char* kNoFoundSceneIdLog = "no found sceneId: ";

struct EntryTarget {
  std::string window;
  std::string group;
  // False for the windows opened with only the back action.
  bool withSceneId = true;
};

enum class DispatchRoads { AllModes, ScenesOnly };

EntryTarget EntryTargetFor(const SceneInfo& info, bool mastersOpen, DispatchRoads roads);

// Fades the carousel out and opens the scene's entry window on the active stack; the window's
// back action fades the carousel back in. Null, with nothing faded, for an id without a row.
engine::GameObject* ShowSceneWindow(int sceneId, engine::TweenAlpha* scrollTween, DispatchRoads roads);

}  // namespace vh
