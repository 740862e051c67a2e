/*
 * Connects five buttons to changes of the current player and redraws the figures from the player
 * and its record. OnCreated binds the clicks and draws once; each experience button then goes
 * through AddExp, which redraws after the change.
 */
#include "shell/debug/DebugExpWindow.h"

#include <functional>

#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"

namespace vh {

bool DebugExpWindow::OnCreated(const WindowParams&) {
  engine::Ref<DebugExpWindow> self(this);
  // Controls that are null are skipped. Each click looks the window up again through the Ref and
  // does nothing if it yields null.
  auto bind = [self](DynamicEventGameObject* control, void (DebugExpWindow::*method)()) {
    if (control)
      control->Click.Add([self, method](engine::PointerEventData&) {
        if (DebugExpWindow* window = self.get()) (window->*method)();
      });
  };
  bind(Add10.get(), &DebugExpWindow::On10Click);
  bind(Add100.get(), &DebugExpWindow::On100Click);
  bind(Add500.get(), &DebugExpWindow::On500Click);
  bind(Add1000.get(), &DebugExpWindow::On1000Click);
  bind(UnlockAll.get(), &DebugExpWindow::OnUnlockAll);
  Show();
  return true;
}

void DebugExpWindow::AddExp(std::uint32_t amount) {
  if (Player* player = CurrentPlayer()) player->AddExp(amount);
  Show();
}

void DebugExpWindow::OnUnlockAll() {
  if (PlayerData* record = CurrentRecord()) record->SetUnlockAll(true);
}

void DebugExpWindow::Show() {
  const Player* player = CurrentPlayer();
  const PlayerData* record = CurrentRecord();
  if (!player || !record) return;
  const std::uint32_t total = player->GetTotalExpOnCurrentLevel();
  if (ExpText) ExpText->SetText(std::to_string(record->exp) + "/" + std::to_string(total));
  if (LevelText) LevelText->SetText(std::to_string(record->level));
  // The bar takes a fraction: 30 of 120 gives 0.25. A total of zero shows an empty bar instead of
  // dividing by zero.
  if (ExpSlider) ExpSlider->SetValue(total ? static_cast<float>(record->exp) / static_cast<float>(total) : 0.0f);
}

}  // namespace vh
