#pragma once
#include <memory>

#include "player/data/PlayerData.h"

namespace vh {

class Player {
 public:
  // Null until the player data is loaded.
  vh::PlayerData* PlayerData() const { return mPlayerData.get(); }
  void SetPlayerData(std::unique_ptr<vh::PlayerData> data) { mPlayerData = std::move(data); }

 private:
  std::unique_ptr<vh::PlayerData> mPlayerData;
};

}  // namespace vh
