/*
 * Hides the button as it wakes, leaving its timer to show it, and builds its label: "15" reads
 * "+15s".
 */
#include "modes/windows/TimerWindow_AddTimeButton.h"

#include "modes/windows/ModeWindowOpener.h"
#include "platform/object/GameObject.h"

namespace vh {

void TimerWindow_AddTimeButton::Awake() { gameObject()->SetActive(false); }

void TimerWindow_AddTimeButton::Initial(const std::string& addTime) {
  if (AddTimeText) AddTimeText->SetText("+" + addTime + "s");
  StopBlinkForInfiniteTicket(TimeImage ? TimeImage->gameObject() : nullptr);
}

}  // namespace vh
