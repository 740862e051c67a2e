#pragma once
// One row of the scene table, as far as the core reads it.
#include <string>

namespace vh {

class SceneInfo {
 public:
  int SceneId = 0;
  bool Enable = true;
  int Order = 0;
  std::string ResName;

  const std::string& GroupName() const { return ResName; }
  std::string GroupFileName() const { return "scenes_" + ResName; }
};

}  // namespace vh
