/*
 * Lets scene code reach the current player through an interface, without knowing Player itself.
 * The class has no fields of its own, so one installed instance keeps serving when the player
 * changes.
 */
#pragma once
// The scene core's view of the current player, installed for it with ServiceProvider.
#include "scene/services/IScenePlayer.h"

namespace vh {

class CurrentScenePlayer final : public IScenePlayer {
 public:
  // The scene record belongs to the player's data, so don't keep the pointer across a load or
  // account change.
  SceneData* GetOrNewScene(const std::string& sceneName) override;
  SceneData* GetScene(const std::string& sceneName) override;
  void SetLastSceneId(int id) override;
  void SetLastNoramlSceneId(int id) override;
  void SetLastMasterSceneId(int id) override;
  void SetLastPlayerMakerSceneId(int id) override;
  int GetPlayerMoonCount(MoonSceneType type) override;
  int HintFindout() override;
  void AddHintFindout(int count) override;
  int AdTicket() override;
  bool InfiniteAdTicket() override;
  int GetDoubleGold() override;
  void SceneAddGold(const std::string& sceneName, int count, ResChangeLocation place) override;
  std::uint32_t AddExpDelay(const std::string& sceneName, std::uint32_t amount, ResChangeLocation place) override;
  SaveHold HoldSaves() override;
};

}  // namespace vh
