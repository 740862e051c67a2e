#pragma once
// Idle coins: one coin every "AutoCoin" entry 0 seconds since the player's idle clock, capped
// at entry 2 x entry 3 when the window opens, claimed plainly or tripled after an advert.
#include <cstdint>

#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class AutoCoinWindow : public WindowBase {
 public:
  static constexpr const char* kThreeRewardCheckName = "OnThreeRewardInAutoCoin";
  static constexpr const char* kNoCoinsLog = "AutoCoin: seconds per coin must be above 0; no coins are offered";

  engine::Ref<engine::Text> TextCoinNum;
  engine::Ref<engine::TweenAlpha> RootTweenAlpha;
  engine::Ref<engine::TweenScale> RootTweenScale;
  engine::Ref<engine::GameObject> TvImage;
  // The template's plain, triple and close controls.
  engine::Ref<DynamicEventGameObject> PlainButton;
  engine::Ref<DynamicEventGameObject> TripleButton;
  engine::Ref<DynamicEventGameObject> CloseButton;

  bool OnCreated(const WindowParams& param) override;

  void OnAwardButtonClick(const std::string& multiple);
  void onClose();

  std::int64_t coins() const { return mCoinNum; }
  std::int64_t secondsToNextCoin() const { return mReaminCoinDuation; }

 private:
  void Claim(int multiple);
  void AwardsFinished();
  void ShowCoins();
  engine::Task CoinTask();

  std::int64_t mAddCoinDuation = 10;
  std::int64_t mReaminCoinDuation = 10;
  std::int64_t mCoinNum = 0;
};

}  // namespace vh
