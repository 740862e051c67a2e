/*
 * Fills a scene's button with its id, name and unlock mark, and copes with a missing label or
 * mark.
 */
#include "shell/mainwindow/SceneEntryButton.h"

namespace vh {

void SceneEntryButton::Initial(int sceneId, int nameTextId, bool unlocked) {
  mSceneId = sceneId;
  if (LanguageTextBox* label = Label.get()) {
    label->SetTextId(nameTextId);
    label->RefreshText();
  }
  if (engine::GameObject* mark = UnlockMark.get()) mark->SetActive(unlocked);
}

// Without a mark this is false, even if Initial was told unlocked.
bool SceneEntryButton::ShowsUnlock() const {
  const engine::GameObject* mark = UnlockMark.get();
  return mark && mark->activeSelf();
}

}  // namespace vh
