#pragma once
// Opening and leaving of the play modes' windows: by name on the active window stack, and the
// way back to the scene selector.
#include <string>

#include "platform/object/GameObject.h"
#include "ui/windows/WindowParams.h"

namespace vh {

// The UI group of the scene and mode windows.
inline constexpr const char* kSceneWindowGroup = "scenespritelist";
inline constexpr int kNoAdvertTextId = 1047;
inline constexpr const char* kLeaveLog = "Leaving the scene for the scene selector.";
// The moon result of a one-scene play (a window of the selection layer).
inline constexpr const char* kMoonAwardWindowName = "MoonAwardWindow";

// Null when no window stack is active or the template is missing.
engine::GameObject* OpenModeWindow(const std::string& name, const WindowParams& params,
                                   const std::string& group = kSceneWindowGroup);
// The scene selector with no unlock display and no scene.
void LeaveToSceneSelector();
// Switches off the blink tween of an advert icon for a player with the infinite advert ticket.
void StopBlinkForInfiniteTicket(engine::GameObject* icon);

}  // namespace vh
