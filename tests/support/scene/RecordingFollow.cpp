/*
 * Each scene event becomes one line in `lines`, made of a tag, the scene id and any extra value,
 * joined by colons. Count then looks lines up by their beginning. Only the leave event reads
 * anything beyond its arguments: it takes the play time from the game event hub.
 */
#include "tests/support/scene/RecordingFollow.h"

#include <nlohmann/json.hpp>

#include "core/events/GameFollow.h"
#include "scene/data/SceneInfo.h"

namespace vhtest {
namespace {

std::string Id(const vh::SceneInfo* info) { return info ? std::to_string(info->SceneId) : std::string("none"); }

}  // namespace

void RecordingFollow::OnSceneEnter(const vh::SceneInfo* info) { lines.push_back("enter:" + Id(info)); }

void RecordingFollow::OnSceneLeave(const vh::SceneInfo* info) {
  // The "?" stays when there is no hub or when it holds no play time.
  std::string played = "?";
  if (vh::GameFollow* hub = vh::GameFollow::GetSingleton()) {
    const auto& data = hub->UserData();
    auto it = data.find(vh::GameFollow::UserData_ScenePlayTime);
    // dump() gives JSON text: the number 42 becomes "42", while a string would keep its quotes.
    if (it != data.end()) played = it->dump();
  }
  lines.push_back("leave:" + Id(info) + ":" + played);
}

void RecordingFollow::OnSceneMissionCompleted(const vh::SceneInfo* info) { lines.push_back("mission:" + Id(info)); }

void RecordingFollow::OnSceneAllCompleted(const vh::SceneInfo* info) { lines.push_back("all:" + Id(info)); }

void RecordingFollow::OnActorFindout(const vh::SceneInfo* info, std::string_view actorName) {
  lines.push_back("find:" + Id(info) + ":" + std::string(actorName));
}

void RecordingFollow::OnMoonLevelUp(const vh::SceneInfo* info, int level) {
  lines.push_back("moon:" + Id(info) + ":" + std::to_string(level));
}

void RecordingFollow::OnWatchAd(vh::FollowWatchAdType type, const vh::SceneInfo* info) {
  lines.push_back("watchad:" + std::to_string(static_cast<int>(type)) + ":" + Id(info));
}

void RecordingFollow::OnUseHint(const vh::SceneInfo* info) { lines.push_back("usehint:" + Id(info)); }

int RecordingFollow::Count(const std::string& prefix) const {
  int count = 0;
  for (const std::string& line : lines)
    if (line.rfind(prefix, 0) == 0) ++count;
  // The match is on the prefix alone, so "find:1" also counts "find:12:key_a"; end the prefix with
  // a colon to count a single scene.
  return count;
}

}  // namespace vhtest
