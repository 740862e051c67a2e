#pragma once
// The adventure run's entry window: rounds completed are its bests; a start opens the choice
// window for the first round, and pays and switches only when the choice is made.
#include <memory>

#include "core/startup/GamePropRecords.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "selection/modeentry/ModeEntryWindow.h"

namespace vh {

class AdventureData;

class AdventureSceneWindow : public ModeEntryWindow {
 public:
  static constexpr const char* kWindowName = "AdventureSceneWindow";
  static constexpr const char* kUIGroup = "adventurescene";
  static constexpr const char* kRecordName = "adventuremode";

  engine::GameObject* ReadyWindow() const { return mReadyWindow.get(); }

 protected:
  const char* WindowClass() const override { return kWindowName; }
  const char* RefreshTimeMember() const override { return "AdvRankRefreshTime"; }
  void ShowTexts() override;
  void ShowWeekBest(std::int64_t refreshTime) override;
  // Checks the run and the stamina, then opens the choice window; nothing is paid yet.
  void EnterGame(std::int64_t refreshTime) override;
  bool StartRun(std::int64_t refreshTime) override;

 private:
  void OnChosen(int sceneId, GamePropType prop);
  // The choice window went without a pick: the start ends, nothing was paid.
  void OnReadyGone();

  std::shared_ptr<AdventureData> mData;
  engine::Ref<engine::GameObject> mReadyWindow;
};

}  // namespace vh
