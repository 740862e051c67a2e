#pragma once
// The scene type as the enumeration spells it ("Normal", "Special2", "NormalThrid"): part of
// the names of the per-type achievement counters.
#include <string>

#include "scene/data/SceneInfo.h"

namespace vh {

std::string SceneTypeName(SceneInfo::SceneType type);

}  // namespace vh
