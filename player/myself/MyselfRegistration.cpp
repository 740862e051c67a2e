/*
 * Connects the current player to two services. One adapter gives the scene-switching code a narrow
 * view of Myself, and Myself itself is offered as the payment sinks. Both routes look the
 * singleton up when used, so they follow whichever player exists at that moment.
 */
#include "player/myself/MyselfRegistration.h"

#include "core/switch/ISwitchPlayer.h"
#include "core/switch/ServiceProvider.h"
#include "platform/reflect/Registry.h"
#include "player/myself/Myself.h"

namespace vh {
namespace {

class SwitchPlayer final : public ISwitchPlayer {
 public:
  // Empty when there is no player or the player has no record, so the caller can tell that apart
  // from a stored scene id of 0.
  std::optional<int> LastSceneId() override {
    Myself* myself = Myself::GetSingleton();
    vh::PlayerData* data = myself ? myself->PlayerData() : nullptr;
    return data ? std::optional<int>(data->lastSceneId) : std::nullopt;
  }
  void SetOnline(bool online) override {
    if (Myself* myself = Myself::GetSingleton()) myself->Online = online;
  }
  void Logout() override {
    if (Myself* myself = Myself::GetSingleton()) myself->Logout();
  }
};

}  // namespace

void RegisterMyselfComponents(engine::Registry& registry) {
  registry.Register<Myself>("Myself", {});
  // Static because the installed function hands out this object's address after registration has
  // returned.
  static SwitchPlayer player;
  ServiceProvider<ISwitchPlayer>::Install([] { return static_cast<ISwitchPlayer*>(&player); });
  // With no current player this yields null, so users of the sinks must check before booking.
  ServiceProvider<IPaymentSinks>::Install([]() -> IPaymentSinks* { return Myself::GetSingleton(); });
}

}  // namespace vh
