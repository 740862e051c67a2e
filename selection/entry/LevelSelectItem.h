#pragma once
// One row of the entry window's level carousel: the yellow (main) level or its red, blue or
// purple level, with the level before it that must be won first.
#include <memory>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "scene/data/MoonSceneType.h"

namespace vh {

class SceneInfo;
class SceneData;
class SceneWindow;

class LevelSelectItem : public engine::Component {
 public:
  MoonSceneType SelectLevelType = MoonSceneType::MST_Yellow;
  engine::Ref<vh::SceneWindow> SceneWindow;
  int LevelNameTextId = 0;

  void Start() override;

  std::shared_ptr<const SceneInfo> MainSceneInfo;
  std::shared_ptr<const SceneInfo> CurrSceneInfo;
  std::shared_ptr<const SceneInfo> PrevSceneInfo;
  // The player's records of the two levels, looked up on each call; null when missing.
  SceneData* CurrSceneData() const;
  SceneData* PrevSceneData() const;

  // Takes the levels from the window's scene (nothing while it has none).
  void Refresh();
  // Makes the level's record once the level before it has been won.
  void CheckSceneData();
  bool CheckOpenStatus() const;
  bool CheckCanEnter() const;
};

}  // namespace vh
