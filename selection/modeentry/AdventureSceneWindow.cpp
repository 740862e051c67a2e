/*
 * Opens the adventure run in two steps, so that paying waits for the player's choice. EnterGame
 * creates the run data and the choice window; that window answers through OnChosen with a pick or
 * through OnReadyGone without one. StartRun then switches to the first scene and leaves both
 * windows in place until the fade-in. mData and mReadyWindow belong to one attempt and are cleared
 * together when it fails.
 */
#include "selection/modeentry/AdventureSceneWindow.h"

#include "core/config/GameSetting.h"
#include "core/switch/LoadingManager.h"
#include "modes/adventure/AdventureData.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneInfo.h"
#include "selection/modeentry/AdventureReadyWindow.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

// Missing settings or a missing player record show as 0 instead of leaving a text unfilled.
void AdventureSceneWindow::ShowTexts() {
  const GameSetting* setting = GameSetting::GetSingleton();
  if (DescriptionText)
    DescriptionText->SetParams({std::to_string(Info()->LimitedTime),
                                std::to_string(setting ? setting->AdventureAddTimePerRound() : 0),
                                std::to_string(setting ? setting->AdventureAddTimePerRoundWhitOutProp() : 0)});
  PlayerData* record = CurrentRecord();
  SceneData* best = record ? record->GetOrNewScene(kRecordName) : nullptr;
  SetFirstParam(RankHistLvlText.get(), std::to_string(best ? best->success : 0), kAllTimeCountTextId);
}

void AdventureSceneWindow::ShowWeekBest(std::int64_t refreshTime) {
  PlayerData* record = CurrentRecord();
  SetFirstParam(RankWeekLvlText.get(), std::to_string(record ? record->GetAdventureRankWeekLevel(refreshTime) : 0),
                kPeriodCountTextId);
}

void AdventureSceneWindow::EnterGame(std::int64_t refreshTime) {
  // An open choice window blocks a second start, which would otherwise replace mData while the
  // first window still offers scenes drawn from the old one.
  if (mReadyWindow || !CanEnter() || !HasStamina()) return;
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  // Made before the window, which receives it as its first parameter. Both windows share this one
  // object, so the pick is later stored in the same run that drew the scenes.
  mData = std::make_shared<AdventureData>(SceneId(), refreshTime);
  engine::Ref<AdventureSceneWindow> self(this);
  mReadyWindow = stack ? stack->CreateWindow(AdventureReadyWindow::kWindowName, AdventureReadyWindow::kUIGroup,
                                             WindowParams{mData, AdventureReadyWindow::Chosen([self](int sceneId, GamePropType prop) {
                                                            if (AdventureSceneWindow* window = self.get())
                                                              window->OnChosen(sceneId, prop);
                                                          }),
                                                          Action([self] {
                                                            if (AdventureSceneWindow* window = self.get()) window->OnReadyGone();
                                                          })})
                       : nullptr;
  // Nothing has been paid at this point, so undoing the attempt means dropping the data and ending
  // the start.
  if (!mReadyWindow) {
    engine::Debug::LogError("Adventure entry: the choice window did not open");
    mData.reset();
    CancelStart();
  }
}

void AdventureSceneWindow::OnChosen(int sceneId, GamePropType prop) {
  if (!mData) return;
  // The choice has to be stored before PayAndStart, since the run's first target is taken from
  // this data.
  mData->SetChooseByUser(sceneId, prop);
  if (PayAndStart(mData->RankRefreshTime())) return;
  // Not started (stamina short, or a switch refused): the choice window goes, nothing kept.
  if (engine::GameObject* ready = mReadyWindow.get()) engine::Destroy(ready);
  // The choice window marked itself as reported before calling here, so destroying it does not
  // come back through OnReadyGone. Clearing the Ref lets EnterGame open a new one.
  mReadyWindow = nullptr;
  mData.reset();
}

// Clears the attempt first, so that a later EnterGame passes its mReadyWindow check and starts
// with new data.
void AdventureSceneWindow::OnReadyGone() {
  mReadyWindow = nullptr;
  mData.reset();
  if (!Started()) CancelStart();
}

// The refresh time is unused because EnterGame already gave it to the AdventureData.
bool AdventureSceneWindow::StartRun(std::int64_t) {
  LoadingManager* loading = LoadingManager::GetSingleton();
  if (!loading || !mData) return false;
  engine::Ref<engine::GameObject> ready = mReadyWindow;
  engine::Ref<engine::GameObject> self(gameObject());
  // The action captures Refs to the two objects instead of this: it runs later, when either may
  // already be gone, and each is checked before it is destroyed. A false result goes back to the
  // caller as a start that did not happen.
  return loading->SwitchTo(mData->GetNextSceneTarget(FadeInAction([ready, self] {
    if (engine::GameObject* window = ready.get()) engine::Destroy(window);
    if (engine::GameObject* window = self.get()) engine::Destroy(window);
  })));
}

}  // namespace vh
