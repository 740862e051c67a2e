#pragma once
// The item source of a recycling loop list whose cells are instances of one template, pooled
// by the resource recycler under the template's name. A cell given back is told first, so that
// it clears what it showed.
#include <string>

#include "ui/views/ILoopItemSource.h"

namespace vh {

class LoopScrollPrefabSource : public ILoopItemSource {
 public:
  std::string prefabName;
  std::string groupName;
  int poolSize = 5;

  engine::GameObject* GetObject(int index) override;
  bool ReturnObject(engine::Transform* item) override;

 private:
  bool mInited = false;
};

}  // namespace vh
