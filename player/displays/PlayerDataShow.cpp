/*
 * Shows the record's hintFindout as text and polls for changes every UpdateTime seconds, redrawing
 * only when the value differs from the one last drawn.
 */
#include "player/displays/PlayerDataShow.h"

#include <string>

#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"

namespace vh {

void PlayerDataShow::Start() {
  Draw();
  engine::StartCoroutine(this, Watch());
}

void PlayerDataShow::Draw() {
  const PlayerData* record = CurrentRecord();
  // Without a text or a record PreValue is left alone, so Watch can still notice a difference
  // later.
  if (!HintFindout.Text || !record) return;
  HintFindout.Text->SetText(HintFindout.Prefix + std::to_string(record->hintFindout));
  HintFindout.PreValue = record->hintFindout;
}

engine::Task PlayerDataShow::Watch() {
  while (true) {
    co_await engine::WaitForSeconds{UpdateTime};
    const PlayerData* record = CurrentRecord();
    if (record && HintFindout.PreValue != record->hintFindout) Draw();
  }
}

}  // namespace vh
