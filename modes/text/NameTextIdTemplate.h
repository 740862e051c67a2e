#pragma once
// The word list of a find-by-word scene: each kind of picture and the text id of its word. An
// editor asset (a data asset of the scene's bundle).
#include <string>
#include <vector>

namespace vh {

struct NameTextIdTemplate {
  struct NameTextId {
    std::string Name;
    int TextId = 0;
  };
  std::vector<NameTextId> NameTextIds;
};

}  // namespace vh
