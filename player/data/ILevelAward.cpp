/*
 * Prefers the installed service. Without it, Has looks the level up as a decimal text key, so
 * level 12 needs the key "12", and a missing sheet means no award.
 */
#include "player/data/ILevelAward.h"

#include <string>

#include "core/config/TableManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/data/JsonData.h"

namespace vh {

bool ILevelAward::Has(std::uint32_t level) {
  if (ILevelAward* award = ServiceProvider<ILevelAward>::Get()) return award->HasLevelAward(level);
  TableManager* tables = TableManager::GetSingleton();
  engine::JsonData* sheet = tables ? tables->GetSheet("Table", "PlayerLevelAward") : nullptr;
  return sheet && sheet->ContainsKey(std::to_string(level));
}

void ILevelAward::ShowWindow() {
  if (ILevelAward* award = ServiceProvider<ILevelAward>::Get()) award->Show();
}

}  // namespace vh
