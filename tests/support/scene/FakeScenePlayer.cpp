/*
 * Stands in for the player by keeping scene records in a map and writing gold and experience
 * bookings as text lines, without changing any balance.
 */
#include "tests/support/scene/FakeScenePlayer.h"

#include "scene/catalogue/SceneManager.h"

namespace vhtest {

// Adding a name again keeps the same record, so earlier references stay valid, and only refreshes
// its catalogue row.
vh::SceneData& FakeScenePlayer::Add(const std::string& sceneName) {
  auto& slot = scenes[sceneName];
  if (!slot) slot = std::make_unique<vh::SceneData>(sceneName);
  if (vh::SceneManager* manager = vh::SceneManager::GetSingleton()) slot->SetSceneInfo(manager->GetSceneInfo(sceneName));
  return *slot;
}

vh::SceneData* FakeScenePlayer::GetOrNewScene(const std::string& sceneName) {
  if (vh::SceneData* data = GetScene(sceneName)) return data;
  vh::SceneManager* manager = vh::SceneManager::GetSingleton();
  // The row is checked only when a catalogue runs; without one, any name gets a record. Existing
  // records were returned above without this check.
  if (manager && !manager->GetSceneInfo(sceneName)) return nullptr;
  return &Add(sceneName);
}

vh::SceneData* FakeScenePlayer::GetScene(const std::string& sceneName) {
  auto it = scenes.find(sceneName);
  return it == scenes.end() ? nullptr : it->second.get();
}

void FakeScenePlayer::SceneAddGold(const std::string& sceneName, int count, vh::ResChangeLocation place) {
  bookings.push_back("gold:" + sceneName + ":" + std::to_string(count) + ":" + std::to_string(static_cast<int>(place)));
}

std::uint32_t FakeScenePlayer::AddExpDelay(const std::string& sceneName, std::uint32_t amount, vh::ResChangeLocation place) {
  bookings.push_back("exp:" + sceneName + ":" + std::to_string(amount) + ":" + std::to_string(static_cast<int>(place)));
  return 0;
}

}  // namespace vhtest
