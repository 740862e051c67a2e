#pragma once
// Loads the random table at start-up and keeps it for the run.
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/util/GameRandom.h"

namespace vh {

class GameRandomManager : public Singleton<GameRandomManager>, public IManagerBase {
 public:
  void Initial() override { mGameRandom.Initial(); }
  void Release() override {}

 private:
  GameRandom mGameRandom;
};

}  // namespace vh
