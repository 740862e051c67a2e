#pragma once
// How the HUD shows a key actor's icon.

namespace vh {

enum class ActorIconState { None = 0, Found = 1 };

}  // namespace vh
