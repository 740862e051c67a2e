#pragma once
// One row of sheet Home/Scene: the home scene's template and bundle.
#include <string>

namespace engine {
class JsonData;
}

namespace vh {

struct HomeSceneInfo {
  int SceneId = 0;
  std::string ResName;
  std::string GroupName;

  static HomeSceneInfo FromRow(const engine::JsonData& row);
};

}  // namespace vh
