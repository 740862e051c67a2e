/*
 * Brings up the shared tag window, then shows only the first kMoons children of the moon row, so a
 * row with five children keeps three and hides two. The found number is converted and written
 * through the text overload, which does nothing when no text field is bound.
 */
#include "modes/endless/SpecialEndlessTagCountWindow.h"

namespace vh {

bool SpecialEndlessTagCountWindow::OnCreated(const WindowParams& param) {
  if (!TagCountWindowBase::OnCreated(param)) return false;
  if (engine::GameObject* row = MoonList.get()) {
    engine::Transform* moons = row->transform();
    for (int i = 0; i < moons->childCount(); ++i) moons->GetChild(i)->gameObject()->SetActive(i < kMoons);
  }
  return true;
}

void SpecialEndlessTagCountWindow::SetFoundActorCount(int count) { SetFoundActorCount(std::to_string(count)); }

void SpecialEndlessTagCountWindow::SetFoundActorCount(const std::string& text) {
  if (FoundActorCountText) FoundActorCountText->SetText(text);
}

}  // namespace vh
