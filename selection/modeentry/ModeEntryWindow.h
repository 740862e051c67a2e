#pragma once
// The frame of the mode entry windows: the stamina cost, the mode's rules, the all-time and
// the rank period's best of the run record, the level requirement, and a start that fetches
// the rank period (kept per window class for RankRefreshTime seconds), asks the run data
// whether the run can start, pays and switches — paying only for a switch that started.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "selection/entry/EntryWindow.h"
#include "scene/loading/IModeData.h"
#include "selection/modeentry/RankRefreshCache.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class ModeEntryWindow : public EntryWindow {
 public:
  static constexpr int kRankFetchFailedTextId = 1131;
  static constexpr int kAllTimeCountTextId = 1201;
  static constexpr int kPeriodCountTextId = 1226;
  static constexpr int kAllTimeTimeTextId = 1241;
  static constexpr int kPeriodTimeTextId = 1242;

  engine::Ref<engine::GameObject> OpenButton;
  engine::Ref<LanguageTextBox> DescriptionText;
  engine::Ref<engine::Text> StaminaText;
  engine::Ref<LanguageTextBox> RankWeekLvlText;
  engine::Ref<LanguageTextBox> RankHistLvlText;
  std::int32_t RankRefreshTime = 600;
  engine::Ref<LanguageTextBox> ButtonStartText;
  engine::Ref<LanguageTextBox> ButtonRequireText;
  std::int32_t RequireLevel = 0;

  // Positions: 0 int scene id, 1 Action onBack.
  bool OnCreated(const WindowParams& param) override;

  using RefreshTimeHandler = std::function<void(std::int64_t refreshTime)>;
  // Answers from the class's cache while it is at most RankRefreshTime seconds old, else fetches.
  // False when the fetch was dropped because this window's request still runs: rt never runs.
  bool GetRefreshTimeOfRank(RefreshTimeHandler rt);
  void OpenButton_Click();
  bool RankRefreshInfoWaitForSvr() const { return mWaitingForServer; }
  int SceneId() const { return mSceneId; }

 protected:
  // The class's cache key and the member of the rank refresh info it reads.
  virtual const char* WindowClass() const = 0;
  virtual const char* RefreshTimeMember() const = 0;
  // The main scene whose run starts (the tapped one unless the mode fixes it).
  virtual int RunMainSceneId() const { return mSceneId; }
  // Description parameters and the all-time best, on opening.
  virtual void ShowTexts() = 0;
  // The period best with the class's cached refresh time.
  virtual void ShowWeekBest(std::int64_t refreshTime) = 0;
  // Asks for the run's switch; false when it did not start. Nothing is paid then.
  virtual bool StartRun(std::int64_t refreshTime) = 0;
  // After a started switch, before the window counts as started.
  virtual void AfterStart() {}
  // With the rank period known: pays and starts the run. Modes with a step between (the
  // choice, the microphone) override it and call PayAndStart after their step.
  virtual void EnterGame(std::int64_t refreshTime);

  void OnArmed() override;
  void EnterScene(const SceneInfoPtr& info) override;
  // A mode window asks for no device permission of its row; the microphone run asks its own.
  bool AsksScenePermission() const override { return false; }
  // Whether a run could start now: a player, no switch running, a main row with sub-scenes.
  // Otherwise the start ends and nothing is paid.
  bool CanEnter();
  // Whether the player has the stamina of the cost (or infinite stamina); when not, the
  // shortage window opens and this window closes.
  bool HasStamina();
  // Pays, then starts the run; a refused switch gets the stamina back. False when not started.
  bool PayAndStart(std::int64_t refreshTime);
  static void SetFirstParam(LanguageTextBox* box, const std::string& value, int textId);
  static std::string Fixed2(double value);
  // Seconds with two decimals of a time kept in milliseconds.
  static std::string Seconds2(std::uint32_t millis) { return Fixed2(millis * 0.001); }
  // The setting "PassThroughSceneCount", 0 before the settings are read.
  static int PassThroughSceneCount();
  // The endless runs' rules: [the row's LimitedTime, EndlessCorrectClickTime, EndlessWrongClickTime].
  void ShowEndlessRules();
  // Switches to the run's first scene; the window goes when that scene is preloaded.
  bool SwitchDestroyingAtFadeIn(const std::shared_ptr<IModeData>& data);

  const SceneInfoPtr& Info() const { return mSceneInfo; }
  RankRefreshCache::Entry& Cache() const { return RankRefreshCache::Of(WindowClass()); }

 private:
  engine::Task GetRankRefreshInfoFromSvr(RefreshTimeHandler rt);

  int mSceneId = 0;
  SceneInfoPtr mSceneInfo;
  bool mWaitingForServer = false;
};

}  // namespace vh
