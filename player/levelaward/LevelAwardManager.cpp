/*
 * Puts the singleton behind ILevelAward from Initial until Release and passes both of its calls
 * straight to static functions of PlayerLevelAwardWindow, keeping no state itself.
 */
#include "player/levelaward/LevelAwardManager.h"

#include "core/switch/ServiceProvider.h"
#include "player/levelaward/PlayerLevelAwardWindow.h"

namespace vh {

void LevelAwardManager::Initial() {
  ServiceProvider<ILevelAward>::Install([] { return static_cast<ILevelAward*>(GetSingleton()); });
}

void LevelAwardManager::Release() { ServiceProvider<ILevelAward>::Uninstall(); }

bool LevelAwardManager::HasLevelAward(std::uint32_t level) { return PlayerLevelAwardWindow::HasLevelAward(level); }

void LevelAwardManager::Show() { PlayerLevelAwardWindow::Show(); }

}  // namespace vh
