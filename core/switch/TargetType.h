#pragma once

namespace vh {

// Main-UI targets are remembered as fallbacks of the switch back to the scene selector.
enum class TargetType : int { MainUI = 0, None = 1 };

}  // namespace vh
