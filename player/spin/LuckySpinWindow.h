#pragma once
// The prize wheel: draws a row of sheet "LuckySpin" by weight, turns the wheel along an
// arctangent speed curve (one curve step per frame) to that row's sector, books its package,
// records the spin time and closes. Each spin also fills the treasure chest.
#include <array>
#include <string>
#include <vector>

#include "platform/assets/SpriteAsset.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowBase.h"

namespace engine {
class JsonData;
}

namespace vh {

class LuckySpinWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "LuckySpinWindow";
  static constexpr const char* kUIGroup = "luckyspin";
  static constexpr const char* kProgressKey = "Key_TreaureProgress";
  static constexpr const char* kChestPackageId = "24";
  static constexpr const char* kLuckSpinCheckName = "OnLuckSpin";
  static constexpr int kChestTitleTextId = 1222;

  engine::Ref<engine::Transform> Target;
  float TotalTime = 6.0f;
  float AddSpeedTime = 2.0f;
  float CurveParam = 0.8f;
  float LeftBound = 5.0f;
  float RightBound = 40.0f;
  int CircleCount = 3;
  int SpinNumberOfCpoies = 8;
  int TimeNumberOfCpoies = 120;
  engine::Ref<engine::Button> SpinButton;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Image> TreaureBox;
  std::array<engine::AssetRef<engine::SpriteAsset>, 2> TreaureboxSprite;
  engine::Ref<engine::Text> TreaureProgress;
  int TreaureTotalProgress = 5;
  engine::Ref<engine::TweenScale> BtnTS;
  engine::Ref<engine::GameObject> TvImage;

  // [Action onFinished] (optional)
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override;
  void OnClosed() override {}

  void GoOn();
  void GetTreaureReward();
  int GetRandromAwardIndex();
  // The area of the row the roll (0 .. 999) reaches and its package; nothing past the rows.
  static int AreaForRoll(const engine::JsonData& rows, int roll, std::string& packageId);
  // The set-up with its three values given: whole turns, the sector, the offset in degrees.
  void PrepareSpin(int circles, int area, float offset);

  float totalAngle() const { return mTotalAngle; }
  int treaureProgress() const { return mTreaureProgress; }
  const std::string& packageId() const { return mPackageId; }
  bool spinning() const { return mSpinning; }

 private:
  float Curve(float t) const;
  void SpinSetUp();
  void StartSpin();
  engine::Task Spin();
  engine::Task Result();
  void ShowChest(bool ready);
  void ResetChest();
  void ChestButtonUsable(bool usable);
  void ShowProgressDisplay(bool shown);

  static constexpr float mPerigon = 360.0f;
  static constexpr float mFlatAngle = 180.0f;
  std::vector<int> mItemWeights;
  const engine::JsonData* mLuckyTable = nullptr;
  std::string mPackageId;
  float mTotalAngle = 0;
  float mCurveScale = 0;
  float mCurveOffset = 0;
  float mTimeSpan = 0;
  float mTimeStart = 0;
  float mCurrangle = 0;
  float mLastangle = 0;
  Action mFunc;
  int mTreaureProgress = 0;
  engine::Ref<engine::TweenScale> mTreaureTween;
  engine::Ref<engine::Button> mTreaureButton;
  bool mSpinning = false;
};

}  // namespace vh
