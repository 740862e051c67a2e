#pragma once
// One row of sheet Home/Item: a furniture variant's icon, scene picture and name.
#include <string>

namespace engine {
class JsonData;
}

namespace vh {

struct HomeItemInfo {
  int ItemId = 0;
  std::string IconRes;
  std::string SceneRes;
  int TextId = 0;

  static HomeItemInfo FromRow(const engine::JsonData& row);
};

}  // namespace vh
