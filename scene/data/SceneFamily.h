#pragma once
// The two fixed tables that class a scene type: its play family and the colour of its moons.
#include "scene/data/MoonSceneType.h"
#include "scene/data/SceneInfo.h"

namespace vh {

// PT_Illegal for a type outside 0 to 29.
SceneInfo::ProtoType ProtoTypeOf(int sceneType);
// MST_Illegal for a type outside 0 to 26 or without a colour.
MoonSceneType MoonTypeOf(int sceneType);
// The families whose found flags reach the save file.
bool KeepsFoundFlags(SceneInfo::ProtoType family);

}  // namespace vh
