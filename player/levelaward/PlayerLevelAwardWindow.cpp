/*
 * Opens the level award window on the active window stack and fills it from the PlayerLevelAward
 * sheet. OnCreated shows the player's level and experience, builds a row item per sheet entry and
 * keeps the items in mRows. RefreshRows redraws them later, as the callback given to the shop
 * dialog that the token button opens. HasLevelAward reads only the sheet, so it can be asked with
 * no window open.
 */
#include "player/levelaward/PlayerLevelAwardWindow.h"

#include "core/config/TableManager.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/levelaward/PlayerLevelAwardItem.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

// The window stack is looked up after the wait, so the window goes to the one active then.
engine::Task WaitThenShow(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  PlayerLevelAwardWindow::Show();
}

}  // namespace

engine::GameObject* PlayerLevelAwardWindow::Show() {
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  return stack ? stack->CreateWindow(kWindowName, kUIGroup, WindowParams{}) : nullptr;
}

void PlayerLevelAwardWindow::DelayShow(float seconds) {
  WindowManager* windows = WindowManager::GetSingleton();
  if (!windows) return;
  // No window exists yet to own the coroutine, so the window manager does.
  engine::StartCoroutine(windows, WaitThenShow(seconds));
}

const engine::JsonData* PlayerLevelAwardWindow::AwardTable() {
  TableManager* tables = TableManager::GetSingleton();
  const engine::JsonData* sheet = tables ? tables->GetSheet("Table", "PlayerLevelAward") : nullptr;
  if (!sheet || !sheet->IsObject()) {
    engine::Debug::LogError("PlayerLevelAward sheet is missing");
    return nullptr;
  }
  return sheet;
}

bool PlayerLevelAwardWindow::HasLevelAward(std::uint32_t level) {
  const engine::JsonData* table = AwardTable();
  // The sheet is keyed by the level as decimal text: level 12 is looked up as "12". A missing
  // sheet means no award.
  return table && table->ContainsKey(std::to_string(level));
}

bool PlayerLevelAwardWindow::OnCreated(const WindowParams&) {
  const PlayerData* record = CurrentRecord();
  const Player* player = CurrentPlayer();
  // Without a player the texts stay as the template has them, and the rows are still built.
  if (record && player) {
    const std::uint32_t need = player->GetTotalExpOnCurrentLevel();
    if (ExpText) ExpText->SetText(std::to_string(record->exp) + "/" + std::to_string(need));
    if (LevelText) LevelText->SetText(std::to_string(record->level));
    // A level without a need draws an empty bar.
    if (ExpSlider) ExpSlider->SetValueWithoutNotify(need == 0 ? 0.0f : static_cast<float>(record->exp) / static_cast<float>(need));
  }
  if (const engine::JsonData* table = AwardTable()) {
    for (std::size_t i = 0; i < table->Count(); ++i) {
      engine::GameObject* row = CreateUI(kRowTemplatePrefix + Postfix, Grid.get());
      PlayerLevelAwardItem* item = row ? row->GetComponent<PlayerLevelAwardItem>() : nullptr;
      if (!item) {
        engine::Debug::LogError(std::string("PlayerLevelAward row template without its row: ") + kRowTemplatePrefix + Postfix);
        continue;
      }
      mRows.emplace_back(item);
      item->Initial(table->At(i));
    }
  }
  if (HollowTokenButton)
    HollowTokenButton->Click.Add(
        DynamicEventGameObject::PointerEventDataHandler::Bind(this, &PlayerLevelAwardWindow::HollowTokenButton_Click));
  return true;
}

void PlayerLevelAwardWindow::RefreshRows() {
  // A row whose item is gone is skipped.
  for (const engine::Ref<PlayerLevelAwardItem>& row : mRows)
    if (row) row->RefreshUI();
}

void PlayerLevelAwardWindow::HollowTokenButton_Click(engine::PointerEventData&) {
  // The window's own stack comes first; the active one is only the fallback.
  vh::WindowStack* stack = WindowStack();
  if (!stack) {
    WindowManager* windows = WindowManager::GetSingleton();
    stack = windows ? windows->ActiveWindowStack() : nullptr;
  }
  if (!stack) return;
  // RefreshRows goes along as the dialog's callback, so that a pass gained there can show as
  // unlocked token awards in the rows already drawn.
  stack->CreateWindow(kShopDialogName, kShopDialogGroup,
                      WindowParams{kShopItemTypeLevelAward, Action::Bind(this, &PlayerLevelAwardWindow::RefreshRows)});
}

}  // namespace vh
