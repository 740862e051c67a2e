#pragma once
// The decrease variant: one paid hint whose effect takes away the next background layer.
#include "modes/timed/SceneTimeLogic.h"

namespace vh {

class SceneDecreaseLogic : public SceneTimeLogic {
 public:
  static constexpr const char* kTypeName = "SceneDecreaseLogic";
  static constexpr const char* kGlovesTemplate = "ThanosGloves";
  static constexpr const char* kGlovesGroup = "scenespritelist";

  int CurrentLevel() const { return mCurrentLevel; }

 protected:
  InterludeTipType TipType() const override { return InterludeTipType::Half; }
  void OnHint() override;

 private:
  void OnDecreasePaid(bool adWhenEnd, bool hint);
  // Deactivates the next background layer, while there is one.
  void RemoveLayer();

  int mCurrentLevel = 0;
};

}  // namespace vh
