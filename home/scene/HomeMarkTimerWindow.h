#pragma once
// The countdown over a place under repair, "mm:ss" with whole minutes, updated once a second of
// game time; a tap offers the diamond finish. A process-wide count of open countdowns limits
// how many repairs the player may start.
#include <cstdint>

#include "home/floating/HomeFollowWindow.h"
#include "home/scene/HomeMark.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace vh {

class HomeRepairBuyCDWindow;

class HomeMarkTimerWindow : public HomeFollowWindow {
 public:
  static constexpr const char* kWindowName = "HomeMarkTimerWindow";

  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::GameObject> Button;

  // Open countdown windows.
  static int HomeMarkTimerCount();
  // Below the setting HomeMarkTimerCount: a new repair may start.
  static bool HasHomeMarkTimer();
  // "mm:ss" of the seconds left, minutes not wrapped into hours.
  static std::string FormatLeft(std::uint32_t seconds);

  // On the bottom stack. The limit gates starting a repair, not its countdown: a paid or
  // resumed repair always gets one.
  static HomeMarkTimerWindow* Show(HomeMark* mark, std::uint32_t start, std::uint32_t seconds,
                                   engine::GameObject* followTarget, ActionBool finish);

  // [0: the mark, 1: repair start (uint), 2: repair seconds (uint), 3: follow target, 4: finish(bool bought)]
  bool OnCreated(const WindowParams& param) override;
  void Update() override;
  void OnDestroy() override;
  void OnButtonClick();

  // The repair time is over, or the countdown has finished.
  bool Over() const { return mFinished || Elapsed() >= mSeconds; }
  HomeRepairBuyCDWindow* BuyWindow() const { return mBuyWindow.get(); }

 private:
  // Seconds since the start; 0 while the start lies ahead of the clock.
  std::uint32_t Elapsed() const;
  void Tick();
  void Finish(bool bought);

  engine::Ref<HomeMark> mMark;
  std::uint32_t mStart = 0;
  std::uint32_t mSeconds = 0;
  ActionBool mFinish;
  double mLastUpdate = 0.0;
  bool mCounted = false;
  bool mFinished = false;
  engine::Ref<HomeRepairBuyCDWindow> mBuyWindow;
};

}  // namespace vh
