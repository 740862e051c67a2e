/*
 * Registers two manager components and installs the two services through which other code reads
 * the current player. Both service objects are function statics, so the pointers handed out stay
 * valid after registration returns.
 */
#include "player/data/PlayerRegistration.h"

#include "core/switch/ServiceProvider.h"
#include "platform/reflect/Registry.h"
#include "player/data/BagManager.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/CurrentScenePlayer.h"
#include "player/data/PlayerData.h"
#include "player/show/UserDataManager.h"
#include "ui/activity/IActivityPlayer.h"

namespace vh {
namespace {

// Looks the record up on every call, so a change of player needs no new install.
class ActivityPlayer final : public IActivityPlayer {
 public:
  std::optional<std::uint32_t> Level() override {
    PlayerData* data = CurrentRecord();
    return data ? std::optional<std::uint32_t>(data->level) : std::nullopt;
  }
};

}  // namespace

void RegisterPlayerComponents(engine::Registry& registry) {
  registry.Register<BagManager>("BagManager");
  registry.Register<UserDataManager>("UserDataManager");
  static ActivityPlayer activityPlayer;
  ServiceProvider<IActivityPlayer>::Install([] { return static_cast<IActivityPlayer*>(&activityPlayer); });
  // Before a player record is loaded the scene core finds no player, as it expects.
  static CurrentScenePlayer scenePlayer;
  // The record is tested when the lambda runs, not at registration.
  ServiceProvider<IScenePlayer>::Install(
      [] { return CurrentRecord() ? static_cast<IScenePlayer*>(&scenePlayer) : nullptr; });
}

}  // namespace vh
