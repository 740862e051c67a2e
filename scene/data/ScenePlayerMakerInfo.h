#pragma once
// A row of sheet "ScenePlayerMaker": a scene row plus the text id of its author's name.
#include "scene/data/SceneInfo.h"

namespace vh {

class ScenePlayerMakerInfo final : public SceneInfo {
 public:
  explicit ScenePlayerMakerInfo(const engine::JsonData& row);

  int AuthorName = 0;
};

}  // namespace vh
