#pragma once
// Installs the level award window behind the player's level-up while it is initialised.
#include <cstdint>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "player/data/ILevelAward.h"

namespace vh {

class LevelAwardManager : public Singleton<LevelAwardManager>, public IManagerBase, public ILevelAward {
 public:
  void Initial() override;
  void Release() override;

  bool HasLevelAward(std::uint32_t level) override;
  void Show() override;
};

}  // namespace vh
