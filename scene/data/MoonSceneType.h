#pragma once

namespace vh {

// The colour of the moons a scene earns.
enum class MoonSceneType : int {
  MST_Illegal = -1,
  MST_Yellow = 1,
  MST_Red = 2,
  MST_Blue = 3,
  MST_Purple = 4,
  MST_ALL = 5,
};

// The colour's name as the logs write it.
const char* MoonSceneTypeName(MoonSceneType type);

}  // namespace vh
