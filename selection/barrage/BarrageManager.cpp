/*
 * Answers achievement triggers with flying comments. Initial groups the sheet's rows by trigger
 * name; OnTrigger picks the rows of one trigger whose counter fits and hands them to the window
 * from Layer as one batch. The counters are read from the current player's achievement data, where
 * they are stored as decimal text.
 */
#include "selection/barrage/BarrageManager.h"

#include <charconv>

#include "core/config/TableManager.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "selection/barrage/BarrageWindow.h"
#include "selection/widgets/RowFields.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

void BarrageManager::Initial() {
  // Cleared first so that a repeated Initial does not add every row twice.
  mBarrageMap.clear();
  TableManager* tables = TableManager::GetSingleton();
  const engine::JsonData* sheet = tables ? tables->GetSheet("Table", "Barrage") : nullptr;
  if (sheet && sheet->IsObject()) {
    // Keys run from "0" without gaps; the first missing number ends the reading, and later rows
    // are ignored.
    for (std::size_t key = 0;; ++key) {
      const engine::JsonData* row = sheet->Find(std::to_string(key));
      if (!row) break;
      mBarrageMap[StringOf(*row, "Trigger")].push_back(BarrageRow{
          IntOf(*row, "TemplateId"), FloatOf(*row, "MaxSpeed"), FloatOf(*row, "MinSpeed"), IntOf(*row, "TextId"),
          StringOf(*row, "Color"), StringOf(*row, "Trigger"), StringOf(*row, "CheckName"), IntOf(*row, "CheckCount")});
    }
  } else {
    engine::Debug::LogError("No sheet Table/Barrage for the flying comments.");
  }
}

BarrageWindow* BarrageManager::Layer() {
  // The Ref is empty before the first use and again once the window has been destroyed, so either
  // case opens a new one.
  if (!mBarrageWindow) {
    WindowManager* windows = WindowManager::GetSingleton();
    if (vh::WindowStack* stack = windows ? windows->TopWindowStack() : nullptr)
      mBarrageWindow = stack->CreateWindow(kWindowName, kUIGroup, WindowParams{});
  }
  engine::GameObject* window = mBarrageWindow.get();
  return window ? window->GetComponent<BarrageWindow>() : nullptr;
}

void BarrageManager::OnTrigger(const std::string& triggerName) {
  auto found = mBarrageMap.find(triggerName);
  if (found == mBarrageMap.end()) return;
  // The current player's data each time: a kept object would be the previous player's.
  Player* player = CurrentPlayer();
  const engine::JsonData* data = player ? player->AchievementData() : nullptr;
  std::vector<BarrageRow> rows;
  for (const BarrageRow& row : found->second) {
    const engine::JsonData* counter = data && data->IsObject() ? data->Find(row.CheckName) : nullptr;
    // The counter must exist even for rows that accept any count.
    if (!counter) continue;
    if (row.CheckCount != BarrageRow::kAnyCount) {
      const std::string* text = counter->IsString() ? &counter->GetString() : nullptr;
      std::int64_t value = 0;
      if (!text) continue;
      const char* end = text->data() + text->size();
      auto [at, error] = std::from_chars(text->data(), end, value);
      // The whole text must be a number: "12" passes, while "12a" stops parsing before the end and
      // is logged and skipped.
      if (text->empty() || error != std::errc() || at != end) {
        engine::Debug::LogError("Achievement counter " + row.CheckName + " is not a decimal number.");
        continue;
      }
      // Equality, not a threshold: a row with CheckCount 10 fires at 10 but not at 11.
      if (value != row.CheckCount) continue;
    }
    rows.push_back(row);
  }
  // Checked before Layer is called, so a trigger without matching rows does not open the window.
  if (rows.empty()) return;
  if (BarrageWindow* layer = Layer()) layer->Push(rows);
}

}  // namespace vh
