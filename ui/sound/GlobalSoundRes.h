#pragma once
namespace vh {

// Where a sound record's clip comes from; values from 0 index the global clip list.
enum class GlobalSoundRes : int {
  GlobalResIndex_Assign = -2,
  GlobalResIndex_None = -1,
  GlobalResIndex_BGM1 = 0,
  GlobalResIndex_BGM2 = 1,
  GlobalResIndex_Click = 2,
  GlobalResIndex_FindOut = 3,
  GlobalResIndex_Win = 4,
  GlobalResIndex_BGM3 = 5,
};

}  // namespace vh
