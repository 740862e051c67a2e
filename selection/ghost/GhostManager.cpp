#include "selection/ghost/GhostManager.h"

#include "core/config/TableManager.h"
#include "platform/log/Debug.h"

namespace vh {

void GhostManager::Initial() {
  TableManager* tables = TableManager::GetSingleton();
  mTablesLoaded = tables && tables->GetTable("Ghost") && tables->GetSheet("Table", "GhostQuality") &&
                  tables->GetSheet("Table", "SceneGhost");
  if (!mTablesLoaded) engine::Debug::LogError("The ghost tables are missing.");
}

}  // namespace vh
