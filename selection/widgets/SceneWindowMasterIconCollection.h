#pragma once
// The master level bar: icon k fills as a scene's master points go from the Table/Master
// threshold of row k - 1 (0 for the first) to that of row k.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "selection/widgets/SceneWindowMasterIcon.h"
#include "ui/effects/TweenFactor.h"

namespace vh {

class SceneWindowMasterIconCollection : public engine::Component {
 public:
  static constexpr float kSizeTime = 0.2f;

  std::vector<engine::Ref<SceneWindowMasterIcon>> MasterIcons;
  engine::Ref<vh::TweenFactor> TweenFactor;

  void Awake() override;
  // Shows the point at once.
  void SetPoint(int point);
  void RefreshMasterValue(int point);
  void SetMasterPoint(int point);
  void SetMasterPointAni(int from, int to, float time);
  void OnFactor(float v);

  int Level() const { return mLevel; }
  int PrePoint() const { return mPrePoint; }
  int LevelPoint() const { return mLevelPoint; }
  // Front fill of the icon at Level.
  float Percent() const;

 private:
  static int Threshold(int row);

  int mLevel = 0;
  int mPrePoint = 0;
  int mLevelPoint = 0;
  int mFactorFrom = 0;
  int mFactorPoint = 0;
};

}  // namespace vh
