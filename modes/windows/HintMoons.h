#pragma once
// The moons of a result from the hints used (the timed plays count their urgent adverts too):
// fewer than 2 give 3 moons, exactly 2 give 2, more give 1.
namespace vh {

constexpr int MoonsFromHints(int uses) { return uses < 2 ? 3 : (uses == 2 ? 2 : 1); }

}  // namespace vh
