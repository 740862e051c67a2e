#pragma once
// The HUD of the find-by-word scenes: the puzzle HUD with three word slots (a word slides out
// and the next slides in).
#include <array>
#include <vector>

#include "modes/windows/PuzzleHudWindow.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenRelativePosition.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class SceneTextWindow : public PuzzleHudWindow {
 public:
  static constexpr const char* kWindowName = "SceneTextWindow";
  static constexpr int kSlots = 3;
  // No word waits for the slot.
  static constexpr int kNoText = -1;

  std::vector<engine::Ref<LanguageTextBox>> TagNameText;
  std::vector<engine::Ref<engine::TweenRelativePosition>> TagNameTweenRPos;

  // Positions: 0 the Scene.
  bool OnCreated(const WindowParams& param) override;

  // Queues a word for a slot (0 empties it); the slot's loop shows it.
  void SetText(int slot, int textId);
  int NextTextId(int slot) const { return mNextTextId[static_cast<std::size_t>(slot)]; }

 private:
  engine::Task SlotLoop(int slot);

  std::array<int, kSlots> mNextTextId{kNoText, kNoText, kNoText};
};

}  // namespace vh
