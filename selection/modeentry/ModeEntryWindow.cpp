/*
 * Shows a mode's entry window and carries a start from the tap to the paid run. OnCreated finds
 * the scene row and puts up the texts, with the period best following once the rank refresh time
 * is known. A start reaches EnterScene, which gets that time from the cache or the server and
 * hands it to EnterGame, and PayAndStart then checks, pays and asks the subclass's StartRun for
 * the switch. The paths here that give up a start call CancelStart, so that another tap can begin
 * a new one.
 */
#include "selection/modeentry/ModeEntryWindow.h"

#include <cstdio>

#include "core/config/GameSetting.h"
#include "core/switch/LoadingManager.h"
#include "core/time/DateTimeUtil.h"
#include "modes/runs/RunData.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/windows/NoEnoughWindow.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneInfo.h"
#include "ui/windows/MsgBox.h"

namespace vh {

bool ModeEntryWindow::OnCreated(const WindowParams& param) {
  const int* sceneId = ParamAt<int>(param, 0);
  SceneManager* scenes = SceneManager::GetSingleton();
  mSceneInfo = sceneId && scenes ? scenes->GetSceneInfo(*sceneId) : nullptr;
  if (!mSceneInfo) {
    engine::Debug::LogError("Mode entry window without a scene row");
    return false;
  }
  mSceneId = *sceneId;
  if (StaminaText) StaminaText->SetText(std::to_string(mSceneInfo->Stamina));
  OpenFrame(ParamCallbackAt<Action>(param, 1));
  ShowTexts();
  // Hidden before the request, because a fresh cache runs the callback at once, inside the call
  // below; hiding it afterwards would undo the SetActive(true).
  if (RankWeekLvlText) RankWeekLvlText->gameObject()->SetActive(false);
  engine::Ref<ModeEntryWindow> self(this);
  GetRefreshTimeOfRank([self](std::int64_t) {
    ModeEntryWindow* window = self.get();
    if (!window) return;
    if (window->RankWeekLvlText) window->RankWeekLvlText->gameObject()->SetActive(true);
    // The class's value at this moment, whatever the callback was given.
    window->ShowWeekBest(window->Cache().gsRankRefreshTime);
  });
  return true;
}

void ModeEntryWindow::SetFirstParam(LanguageTextBox* box, const std::string& value, int textId) {
  if (!box) return;
  // Works on a copy of the parameters so that those after the first survive: {"0", "x"} with value
  // "12.50" becomes {"12.50", "x"}. An empty list gets one slot first, as params[0] needs an
  // element.
  std::vector<std::string> params = box->Params();
  if (params.empty()) params.emplace_back();
  params[0] = value;
  box->SetParams(std::move(params));
  box->SetTextId(textId);
}

std::string ModeEntryWindow::Fixed2(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

int ModeEntryWindow::PassThroughSceneCount() {
  const GameSetting* setting = GameSetting::GetSingleton();
  return setting ? setting->PassThroughSceneCount() : 0;
}

void ModeEntryWindow::ShowEndlessRules() {
  const GameSetting* setting = GameSetting::GetSingleton();
  if (DescriptionText)
    DescriptionText->SetParams({std::to_string(mSceneInfo->LimitedTime),
                                std::to_string(setting ? setting->EndlessCorrectClickTime() : 0),
                                std::to_string(setting ? setting->EndlessWrongClickTime() : 0)});
}

bool ModeEntryWindow::SwitchDestroyingAtFadeIn(const std::shared_ptr<IModeData>& data) {
  LoadingManager* loading = LoadingManager::GetSingleton();
  if (!loading || !data) return false;
  // The window outlives this call and goes only when the fade-in action runs. The Ref is checked
  // then, since the object may already have been destroyed.
  engine::Ref<engine::GameObject> self(gameObject());
  return loading->SwitchTo(data->GetNextSceneTarget(FadeInAction([self] {
    if (engine::GameObject* window = self.get()) engine::Destroy(window);
  })));
}

void ModeEntryWindow::OnArmed() {
  const PlayerData* record = CurrentRecord();
  // Without a player record the level counts as 0, so a RequireLevel of 0 still lets the player in
  // and 1 does not. A negative RequireLevel switches the check off. The button gets its click
  // handler here only when the level is enough.
  const std::int64_t level = record ? static_cast<std::int64_t>(record->level) : 0;
  const bool allowed = RequireLevel < 0 || level >= RequireLevel;
  if (ButtonStartText) ButtonStartText->gameObject()->SetActive(allowed);
  if (ButtonRequireText) {
    ButtonRequireText->gameObject()->SetActive(!allowed);
    if (!allowed) ButtonRequireText->SetParams({std::to_string(RequireLevel)});
  }
  if (allowed) {
    engine::Ref<ModeEntryWindow> self(this);
    Bind(OpenButton.get(), [self](engine::PointerEventData&) {
      if (ModeEntryWindow* window = self.get()) window->OpenButton_Click();
    });
  }
}

void ModeEntryWindow::OpenButton_Click() { StartPlay(mSceneInfo); }

bool ModeEntryWindow::GetRefreshTimeOfRank(RefreshTimeHandler rt) {
  const RankRefreshCache::Entry& entry = Cache();
  // With a fetch at 1000 and RankRefreshTime 600, the cache still answers at 1600 and a new fetch
  // starts at 1601. A class that was never fetched has time 0 and so counts as expired.
  if (entry.gsRankRefreshTimeOfRefreshTime + RankRefreshTime < DateTimeUtil::GetTimeStamp()) {
    if (mWaitingForServer) return false;
    engine::StartCoroutine(this, GetRankRefreshInfoFromSvr(std::move(rt)));
    return true;
  }
  if (rt) rt(entry.gsRankRefreshTime);
  return true;
}

engine::Task ModeEntryWindow::GetRankRefreshInfoFromSvr(RefreshTimeHandler rt) {
  if (mWaitingForServer) co_return;
  mWaitingForServer = true;
  GameSvrCallbackPtr reply = RankRefreshCache::Request();
  // A null reply means no request was made; it skips the wait and ends in the failure branch
  // below, where rt gets 0.
  if (reply) co_await reply;
  mWaitingForServer = false;
  std::optional<std::int64_t> refreshTime;
  if (reply && reply->Success()) {
    // A reply without this mode's member is a failed fetch: the cache keeps its values.
    if (const engine::JsonData* member = reply->Msg().Find(RefreshTimeMember()); member && member->IsInteger())
      refreshTime = member->GetLong();
    else
      engine::Debug::LogWarning(std::string("Rank refresh info without ") + RefreshTimeMember());
  }
  if (!refreshTime) {
    MsgBox::Show(kRankFetchFailedTextId);
    if (rt) rt(0);
    co_return;
  }
  RankRefreshCache::Entry& entry = Cache();
  // The fetch time is stamped only on success, so after a failure an expired entry stays expired
  // and the next call asks again.
  entry.gsRankRefreshTimeOfRefreshTime = DateTimeUtil::GetTimeStamp();
  entry.gsRankRefreshTime = *refreshTime;
  if (rt) rt(*refreshTime);
}

void ModeEntryWindow::EnterScene(const SceneInfoPtr&) {
  engine::Ref<ModeEntryWindow> self(this);
  const bool asked = GetRefreshTimeOfRank([self](std::int64_t refreshTime) {
    ModeEntryWindow* window = self.get();
    if (!window) return;
    if (refreshTime > 0)
      window->EnterGame(refreshTime);
    else
      window->CancelStart();
  });
  // A dropped request ends this start, so that a later tap proceeds.
  if (!asked) CancelStart();
}

bool ModeEntryWindow::CanEnter() {
  LoadingManager* loading = LoadingManager::GetSingleton();
  // Nothing is paid for a run that cannot start: no main row or no sub-scenes, or a switch running.
  if (Started() || HasBackground_Click() || !CurrentRecord() || !loading || loading->IsSwitching() ||
      !RunData::CanStart(RunMainSceneId())) {
    CancelStart();
    return false;
  }
  return true;
}

bool ModeEntryWindow::HasStamina() {
  // A missing record passes here, as do free scenes; CanEnter is the check that turns a missing
  // player away.
  const PlayerData* record = CurrentRecord();
  const int cost = mSceneInfo->Stamina;
  if (!record || cost <= 0 || record->infiniteStamina || record->stamina >= static_cast<float>(cost)) return true;
  NoEnoughWindow::Show(NoEnoughWindow::NoEnoughSth::Stamina);
  CancelStart();
  Close();
  return false;
}

bool ModeEntryWindow::PayAndStart(std::int64_t refreshTime) {
  // Checked again at the moment of paying, because the player may have spent time on a step before
  // this. It also guarantees the record that is dereferenced below.
  if (!CanEnter()) return false;
  PlayerData* record = CurrentRecord();
  const int cost = mSceneInfo->Stamina;
  const bool pays = cost > 0 && !record->infiniteStamina;
  // Kept for the refund: with 30 stamina and a cost of 5, a refused switch hands 30 back to
  // InitStamina.
  const float before = record->stamina;
  if (pays && !record->AddStamina(static_cast<float>(-cost))) {
    NoEnoughWindow::Show(NoEnoughWindow::NoEnoughSth::Stamina);
    CancelStart();
    Close();
    return false;
  }
  if (!StartRun(refreshTime)) {
    if (pays) record->InitStamina(before);
    CancelStart();
    return false;
  }
  AfterStart();
  MarkStarted();
  return true;
}

void ModeEntryWindow::EnterGame(std::int64_t refreshTime) { static_cast<void>(PayAndStart(refreshTime)); }

}  // namespace vh
