/*
 * Looks up one level's row in the level sheet, giving nothing as soon as the manager, sheet or row
 * is missing.
 */
#include "player/data/PlayerLevelTable.h"

#include <string>

#include "core/config/TableManager.h"
#include "platform/data/JsonData.h"

namespace vh {

std::optional<std::uint32_t> LevelNeed(std::uint32_t level) {
  TableManager* tables = TableManager::GetSingleton();
  engine::JsonData* sheet = tables ? tables->GetSheet("Table", "PlayerLevel") : nullptr;
  const engine::JsonData* row = sheet ? sheet->Find(std::to_string(level)) : nullptr;
  if (!row) return std::nullopt;
  const engine::JsonData* need = row->Find("Exp");
  // A row without the column counts as a need of 0, not as a missing level.
  return need ? need->GetUInt() : 0u;
}

}  // namespace vh
