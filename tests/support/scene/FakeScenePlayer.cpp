#include "tests/support/scene/FakeScenePlayer.h"

namespace vhtest {

vh::SceneData* FakeScenePlayer::GetOrNewScene(const std::string& sceneName) {
  auto& slot = scenes[sceneName];
  if (!slot) slot = std::make_unique<vh::SceneData>(sceneName);
  return slot.get();
}

vh::SceneData* FakeScenePlayer::GetScene(const std::string& sceneName) {
  auto it = scenes.find(sceneName);
  return it == scenes.end() ? nullptr : it->second.get();
}

void FakeScenePlayer::SceneAddGold(const std::string& sceneName, int count, vh::ResChangeLocation place) {
  bookings.push_back("gold:" + sceneName + ":" + std::to_string(count) + ":" + std::to_string(static_cast<int>(place)));
}

}  // namespace vhtest
