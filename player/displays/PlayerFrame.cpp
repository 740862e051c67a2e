/*
 * Looks up the sheet row for the current player's level once, at Start, and puts its sprite on the
 * frame image.
 */
#include "player/displays/PlayerFrame.h"

#include <string>

#include "core/config/TableManager.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/sheets/SheetCell.h"
#include "ui/screen/UIUtility.h"

namespace vh {

const engine::JsonData* PlayerFrame::FrameRow(std::uint32_t level) {
  TableManager* tables = TableManager::GetSingleton();
  const engine::JsonData* sheet = tables ? tables->GetSheet("Table", "PlayerFrame") : nullptr;
  if (!sheet || !(sheet->IsObject() || sheet->IsArray())) return nullptr;
  const engine::JsonData* chosen = nullptr;
  for (std::size_t i = 0; i < sheet->Count(); ++i) {
    const engine::JsonData& row = sheet->At(i);
    // Stopping at the first higher level relies on rows sorted by ascending Level: with rows 1, 5
    // and 10, level 7 stops at 10 and keeps row 5.
    if (SheetNumber(row, "Level") > static_cast<std::int64_t>(level)) break;
    chosen = &row;
  }
  return chosen;
}

void PlayerFrame::Start() {
  const PlayerData* record = CurrentRecord();
  // With no player record the lookup uses level 0, which finds no row when the sheet begins at
  // level 1.
  const engine::JsonData* row = FrameRow(record ? record->level : 0);
  if (!row) {
    engine::Debug::LogError(kNoFrameLog);
    return;
  }
  if (Frame) Frame->SetSprite(UIUtility::CreateSprite(SheetText(*row, "IconName"), SheetText(*row, "GroupName")));
}

}  // namespace vh
