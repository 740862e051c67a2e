/*
 * Keeps one pair of host component and player for the whole process, and checks the host on each
 * read, so callers should ask again instead of keeping the pointer.
 */
#include "player/data/CurrentPlayer.h"

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "player/data/Player.h"

namespace vh {
namespace {

struct Current {
  engine::Ref<engine::Component> host;
  Player* player = nullptr;
};

Current& Slot() {
  // Built on first use, so it is ready however early a component installs itself.
  static Current current;
  return current;
}

}  // namespace

void SetCurrentPlayer(engine::Component* host, Player* player) {
  Slot().host.Reset(host);
  Slot().player = host ? player : nullptr;
}

Player* CurrentPlayer() { return Slot().host ? Slot().player : nullptr; }

PlayerData* CurrentRecord() {
  Player* player = CurrentPlayer();
  return player ? player->PlayerData() : nullptr;
}

}  // namespace vh
