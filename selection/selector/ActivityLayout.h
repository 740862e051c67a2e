#pragma once
// Today's activity scenes from sheet Scene/ActivityLayout: the first row whose "Week" text holds
// today's weekday digit (Monday 1 to Sunday 7) and whose "SceneCompleted" scene, when it names
// one, has been won exactly once gives its "Scenes" list.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class JsonData;
}

namespace vh {

class ActivityLayout {
 public:
  static constexpr const char* kMissingLog = "ActivityLayout Sheet Don't Exist!";

  // success answers the player's success count of a scene id.
  static std::vector<std::string> Pick(const engine::JsonData* sheet, int weekday, const std::function<int(int)>& success);
  // Monday 1 to Sunday 7 of the device's local date now.
  static int Today();
  // Kept for the player it was computed for; recomputed while empty or for another player.
  static const std::vector<std::string>& SceneIds();
};

}  // namespace vh
