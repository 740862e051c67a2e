/*
 * Runs the prize wheel as two chained coroutines. OnCreated prepares the speed curve and the
 * sheet, then starts Spin without waiting for a click; Spin draws the prize, turns the wheel and
 * starts Result, which fills the chest, destroys the window and books the package. The drawn
 * package travels between them in mPackageId. Chest progress is held in mTreaureProgress and
 * mirrored in PlayerPrefs, so it outlives the window.
 */
#include "player/spin/LuckySpinWindow.h"

#include <cmath>
#include <numbers>

#include "core/config/TableManager.h"
#include "core/events/GameFollow.h"
#include "core/switch/ServiceProvider.h"
#include "core/time/DateTimeUtil.h"
#include "platform/data/JsonData.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/math/Random.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/SpriteFromAsset.h"
#include "player/award/IAwardPipeline.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/gifts/RewardedAdvert.h"
#include "player/sheets/SheetCell.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

constexpr const char* kThreeRewardWindow = "ThreeRewardSelectWindow";
constexpr const char* kThreeRewardGroup = "threereward";

// Brings the wheel's z angle into one positive turn: -30 becomes 330. Without a wheel the angle is
// 0.
float WheelAngle(const engine::Transform* wheel) {
  const float z = wheel ? std::fmod(wheel->localEulerAngles().z, 360.0f) : 0.0f;
  return z < 0 ? z + 360.0f : z;
}

}  // namespace

bool LuckySpinWindow::OnCreated(const WindowParams& param) {
  mTreaureProgress = engine::PlayerPrefs::GetInt(kProgressKey, 0);
  if (TreaureBox) {
    mTreaureTween = TreaureBox->gameObject()->GetComponent<engine::TweenScale>();
    mTreaureButton = TreaureBox->gameObject()->GetComponent<engine::Button>();
    if (mTreaureButton) mTreaureButton->onClick().Add(engine::Callback<void()>::Bind(this, &LuckySpinWindow::GetTreaureReward));
  }
  // A chest filled in an earlier window but not yet opened is shown ready straight away.
  if (mTreaureProgress < TreaureTotalProgress) {
    if (TreaureProgress) {
      ShowProgressDisplay(true);
      TreaureProgress->SetText(std::to_string(mTreaureProgress) + "/" + std::to_string(TreaureTotalProgress));
    }
    ChestButtonUsable(false);
  } else {
    ShowChest(true);
  }
  if (!param.empty()) mFunc = ParamCallbackAt<Action>(param, 0);
  mTimeStart = 0;
  // One step of curve time is taken per frame: 6 / 120 = 0.05 with the defaults. The real length
  // of a spin therefore follows the frame rate, about 2 seconds at 60 frames a second.
  mTimeSpan = TimeNumberOfCpoies > 0 ? TotalTime / static_cast<float>(TimeNumberOfCpoies) : TotalTime;
  // Must be set before a spin starts: PrepareSpin and Spin both subtract it so that the turned
  // angle begins at 0.
  mCurveOffset = Curve(0.0f);
  TableManager* tables = TableManager::GetSingleton();
  mLuckyTable = tables ? tables->GetSheet("Table", "LuckySpin") : nullptr;
  if (mLuckyTable && mLuckyTable->IsObject()) {
    for (std::size_t i = 0; i < mLuckyTable->Count(); ++i)
      mItemWeights.push_back(static_cast<int>(SheetNumber(mLuckyTable->At(i), "Weights")));
  } else {
    engine::Debug::LogError("LuckySpin sheet is missing");
    // A sheet of the wrong kind is dropped, so that the draw's null test covers it as well.
    mLuckyTable = nullptr;
  }
  if (SpinButton) SpinButton->onClick().Add(engine::Callback<void()>::Bind(this, &LuckySpinWindow::GoOn));
  if (CloseButton) CloseButton->onClick().Add(engine::Callback<void()>([this] { engine::Destroy(gameObject()); }));
  StartSpin();
  const PlayerData* record = CurrentRecord();
  if (TvImage && record && record->infiniteAdTicket) TvImage->SetActive(false);
  return true;
}

float LuckySpinWindow::Curve(float t) const {
  // The arctangent in degrees, steepest at AddSpeedTime and flattening on both sides, which speeds
  // the wheel up and then slows it down. With the defaults it runs from about -68.2 at 0 to about
  // 78.7 at 6; a smaller CurveParam makes the rise sharper.
  return std::atan((t - AddSpeedTime) / CurveParam) / std::numbers::pi_v<float> * mFlatAngle;
}

int LuckySpinWindow::AreaForRoll(const engine::JsonData& rows, int roll, std::string& packageId) {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < rows.Count(); ++i) {
    const engine::JsonData& row = rows.At(i);
    // Weights are scaled by 10 so that a total of 100 covers the rolls 0 to 999. With weights 30
    // and 70 the sums are 300 and 1000: roll 299 takes the first row and roll 300 the second.
    sum += SheetNumber(row, "Weights") * 10;
    if (sum > roll) {
      packageId = SheetText(row, "PackageId");
      return static_cast<int>(SheetNumber(row, "Areaid"));
    }
  }
  // When the rows end before the roll is reached, packageId keeps what it held before.
  return 0;
}

int LuckySpinWindow::GetRandromAwardIndex() {
  const int roll = engine::Random::Range(0, 1000);
  return mLuckyTable ? AreaForRoll(*mLuckyTable, roll, mPackageId) : 0;
}

void LuckySpinWindow::PrepareSpin(int circles, int area, float offset) {
  const float sectors = SpinNumberOfCpoies > 0 ? static_cast<float>(SpinNumberOfCpoies) : 1.0f;
  // With 2 turns, area 3 of 8, offset 10 and mLastangle 0 this is 720 + 135 + 10 = 865 degrees.
  // Adding the previous rest angle cancels it, so that the sector is counted from the wheel's zero
  // and not from where it stopped.
  mTotalAngle = mPerigon * static_cast<float>(circles) + mPerigon * static_cast<float>(area) / sectors + offset + mLastangle;
  const float span = Curve(TotalTime) - mCurveOffset;
  // Stretches the curve so that it reaches mTotalAngle exactly at TotalTime: 865 over a span of
  // about 146.9 gives about 5.89. A span of 0 would divide by zero, so the scale is then 0.
  mCurveScale = span != 0.0f ? mTotalAngle / span : 0.0f;
}

void LuckySpinWindow::SpinSetUp() {
  // The draws in their order: whole turns, the prize, the offset inside its sector.
  const int circles = engine::Random::Range(1, CircleCount + 1);
  // The draw also stores the package in mPackageId, which Result books later.
  const int area = GetRandromAwardIndex();
  // The default bounds of 5 and 40 keep the pointer off the edges of a 45 degree sector.
  const float offset = engine::Random::Range(LeftBound, RightBound);
  PrepareSpin(circles, area, offset);
}

void LuckySpinWindow::StartSpin() { engine::StartCoroutine(this, Spin()); }

engine::Task LuckySpinWindow::Spin() {
  co_await engine::WaitForSecondsRealtime(0.2);
  mSpinning = true;
  // GoOn and OnBackClick test these buttons' interactable state, so disabling them also blocks a
  // new spin and the back key while the wheel turns.
  if (SpinButton) SpinButton->SetInteractable(false);
  if (CloseButton) CloseButton->SetInteractable(false);
  ChestButtonUsable(false);
  if (BtnTS) BtnTS->Pause();
  SpinSetUp();
  while (mTimeStart <= TotalTime) {
    const float v = mCurveScale * (Curve(mTimeStart) - mCurveOffset);
    if (engine::Transform* wheel = Target.get()) {
      engine::Vector3 euler = wheel->localEulerAngles();
      // v is the whole angle turned so far and mCurrangle that of the previous frame; only the
      // difference is applied, and z falls as v grows. From 100 to 112 the wheel turns by -12.
      euler.z += mCurrangle - v;
      wheel->SetLocalEulerAngles(euler);
    }
    mCurrangle = v;
    mTimeStart += mTimeSpan;
    co_await engine::EndOfFrame{};
  }
  // The float sum of the steps may pass TotalTime before its last step: the wheel is settled
  // on the drawn angle so that it always rests on the prize's sector.
  if (engine::Transform* wheel = Target.get(); wheel && mCurrangle != mTotalAngle) {
    engine::Vector3 euler = wheel->localEulerAngles();
    euler.z += mCurrangle - mTotalAngle;
    wheel->SetLocalEulerAngles(euler);
  }
  mCurrangle = 0;
  mTimeStart = 0;
  // Read after the wheel has been settled, since the next PrepareSpin builds on this angle.
  mLastangle = WheelAngle(Target.get());
  engine::StartCoroutine(this, Result());
}

engine::Task LuckySpinWindow::Result() {
  co_await engine::WaitForSecondsRealtime(0.5);
  const int progress = mTreaureProgress + 1;
  // A chest that is already full takes no more: with 5 of 5 the next value, 6, is rejected and the
  // saved 5 stays.
  if (progress >= 1 && progress <= TreaureTotalProgress) {
    mTreaureProgress = progress;
    if (TreaureProgress) TreaureProgress->SetText(std::to_string(progress) + "/" + std::to_string(TreaureTotalProgress));
    engine::PlayerPrefs::SetInt(kProgressKey, progress);
    engine::PlayerPrefs::Save();
    if (progress == TreaureTotalProgress) ShowChest(true);
  }
  if (PlayerData* record = CurrentRecord()) record->SetVipLuckSpinTime(DateTimeUtil::GetTimeStamp());
  mFunc();
  engine::Destroy(gameObject());
  mSpinning = false;
  if (SpinButton) SpinButton->SetInteractable(true);
  if (CloseButton) CloseButton->SetInteractable(true);
  ChestButtonUsable(mTreaureProgress >= TreaureTotalProgress);
  if (BtnTS) BtnTS->Resume();
  // The popups outlive the window: their end touches nothing of it.
  if (IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get())
    pipeline->ShowAndAddAwardToPlayerDataByPackageId(mPackageId, ResChangeLocation::LuckySpin, Action([] {
      if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnSpecifyCheckName(kLuckSpinCheckName);
    }), 1, true);
}

void LuckySpinWindow::GoOn() {
  if (!SpinButton || !SpinButton->interactable()) return;
  PlayRewardedAdvert(this, FollowWatchAdType::LuckySpin, [this] { StartSpin(); });
}

void LuckySpinWindow::GetTreaureReward() {
  IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get();
  const engine::JsonData* entries = pipeline ? pipeline->GetAwardListByPackageId(kChestPackageId) : nullptr;
  if (!entries || !entries->IsArray() || entries->Count() == 0) return;
  // The chest's package serves as a list of candidates: one entry is picked, with equal chances,
  // instead of booking them all.
  const engine::JsonData& entry = entries->At(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entries->Count()))));
  const int itemId = static_cast<int>(SheetNumber(entry, AwardPackage::kItemIdKey));
  const int count = static_cast<int>(SheetNumber(entry, AwardPackage::kCountKey));
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  // Leaving here keeps the chest full, because the progress is cleared only in the callback handed
  // to the reward window.
  if (!stack) return;
  engine::Ref<LuckySpinWindow> self(this);
  Action reset([self] {
    // The chest empties even when this window has closed meanwhile.
    engine::PlayerPrefs::SetInt(kProgressKey, 0);
    engine::PlayerPrefs::Save();
    if (self) self->ResetChest();
  });
  stack->CreateWindow(kThreeRewardWindow, kThreeRewardGroup, WindowParams{itemId, count, reset, false, kChestTitleTextId});
}

void LuckySpinWindow::ResetChest() {
  if (mTreaureTween) {
    mTreaureTween->ResetToBeginning();
    mTreaureTween->SetEnabled(false);
  }
  ChestButtonUsable(false);
  // With false this only swaps the sprite and returns early, so the button, the tween and the
  // progress text are handled here.
  ShowChest(false);
  mTreaureProgress = 0;
  if (TreaureProgress) {
    TreaureProgress->SetText("0/" + std::to_string(TreaureTotalProgress));
    ShowProgressDisplay(true);
  }
}

void LuckySpinWindow::ShowChest(bool ready) {
  // Sprite 0 is the filling chest and sprite 1 the ready one.
  const engine::AssetRef<engine::SpriteAsset>& sprite = TreaureboxSprite[ready ? 1 : 0];
  if (TreaureBox && sprite) TreaureBox->SetSprite(engine::MakeSprite(*sprite.asset, sprite.group));
  if (!ready) return;
  ShowProgressDisplay(false);
  if (mTreaureTween) {
    mTreaureTween->SetEnabled(true);
    mTreaureTween->PlayForward();
  }
  ChestButtonUsable(true);
}

void LuckySpinWindow::ShowProgressDisplay(bool shown) {
  // The text's parent is switched, so whatever surrounds the text appears and vanishes with it.
  engine::Transform* display = TreaureProgress ? TreaureProgress->transform()->parent() : nullptr;
  if (display) display->gameObject()->SetActive(shown);
}

void LuckySpinWindow::ChestButtonUsable(bool usable) {
  if (mTreaureButton) mTreaureButton->SetInteractable(usable);
}

void LuckySpinWindow::OnBackClick() {
  // The back key follows the close button; a template without that button ignores it.
  if (CloseButton && CloseButton->interactable()) engine::Destroy(gameObject());
}

}  // namespace vh
