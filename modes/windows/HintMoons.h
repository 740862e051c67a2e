#pragma once
// The moons of an untimed puzzle's result from the hints used: fewer than 2 give 3 moons,
// exactly 2 give 2, more give 1.
namespace vh {

constexpr int MoonsFromHints(int uses) { return uses < 2 ? 3 : (uses == 2 ? 2 : 1); }

}  // namespace vh
