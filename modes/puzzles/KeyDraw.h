#pragma once
// The key draw of the puzzle and great-wall treaters.
#include <functional>

namespace vh {

class Actor;
class Scene;

inline constexpr const char* kTooFewActorsLog = "Not enough actors for the mission, actors: ";

// Draws count actors of the scene's actor list at uniform random places, each leaving the list
// before the next draw, so none is drawn twice; make dresses each as it is drawn, and it joins
// the key list. Then the keys go back to the end of the actor list in draw order. With fewer
// actors than count nothing is drawn and the error is logged: false.
bool DrawKeysFromActorList(Scene& scene, int count, const std::function<void(Actor&)>& make);

}  // namespace vh
