#pragma once
// The frequent-click guard of the play modes: the stamps of the last ten seconds' taps, the old
// ones leaving from the front; the sixteenth opens "FrequentlyClickWindow" for five seconds and
// empties the list.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/object/GameObject.h"
#include "ui/windows/WindowParams.h"

namespace vh {

inline constexpr int kGuardSeconds = 10;
inline constexpr std::size_t kGuardClicks = 16;
inline constexpr int kGuardWindowSeconds = 5;

// Records a tap now; answers the window it opened, else null. closed runs when the window goes.
engine::GameObject* GuardFrequentClick(std::vector<std::int64_t>& stamps, Action closed);

}  // namespace vh
