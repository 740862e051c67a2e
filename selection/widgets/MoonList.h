#pragma once
// A row of moon pictures lit up to a moon level in the scene's moon colour; five for classic
// scenes, three for the special, endless and text families.
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "scene/data/MoonSceneType.h"

namespace vh {

class SceneData;

class MoonList : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> Moons;
  engine::Ref<engine::HorizontalLayoutGroup> MoonGroup;
  float FiveSpacing = 10;
  float ThreeSpacing = 60;
  // 0 an unlit moon, 1 to 4 a lit moon of that colour.
  std::vector<engine::Color> MoonColor;

  int Count() const { return mCount; }
  // Shows exactly the first count moons.
  void SetCount(int count);
  void SetMoon(int level, MoonSceneType colour);
  // Without a record: level 0 in yellow. Otherwise by the scene's family; other families hide it.
  void SetMoon(SceneData* record);

 private:
  int mCount = 5;
};

}  // namespace vh
