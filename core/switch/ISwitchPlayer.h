#pragma once
// What the loading switch reads and writes of the current player (player data subsystem).
#include <optional>

namespace vh {

class ISwitchPlayer {
 public:
  virtual ~ISwitchPlayer() = default;
  // The last scene played; none while no player data is loaded.
  virtual std::optional<int> LastSceneId() = 0;
  virtual void SetOnline(bool online) = 0;
  // The log-out leaves the account: its record saved to its own file, then dropped.
  virtual void Logout() {}
};

}  // namespace vh
