/*
 * Shows award popups on the active window stack in two independent ways. ShowCommonAwardPopup
 * opens one popup, queues requests while it is up, and lets CloseAfterShowTime close it and pull
 * the next from the queue. Show runs a whole list in its own coroutine and neither reads nor sets
 * the queue or the showing flag, so its popups can overlap the queued ones.
 */
#include "ui/windows/WindowPopupManager.h"

#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "ui/windows/WindowManager.h"

namespace vh {

namespace {
constexpr float kListShowSeconds = 2.0f;

WindowStack* ActiveStack() {
  WindowManager* manager = WindowManager::GetSingleton();
  return manager ? manager->ActiveWindowStack() : nullptr;
}
}  // namespace

const char* WindowPopupManager::WindowOf(AwardType type) {
  switch (type) {
    case AwardType::Ads:
      return "AdTicketAwardWindow";
    case AwardType::Gold:
      return "GoldAwardWindow";
    case AwardType::Medal:
      return "MedalAwardWindow";
  }
  // Reached when an int outside the enum was cast to it, for example 7; callers treat null as no
  // popup.
  return nullptr;
}

WindowParams WindowPopupManager::PopupParams(AwardType type, int count, bool flag, int goldTitleTextId) {
  // The gold window expects its title first: title id 120 and count 5 give {120, 5, flag}, where
  // the others get {5, flag}.
  if (type == AwardType::Gold) return {goldTitleTextId, count, flag};
  return {count, flag};
}

void WindowPopupManager::ShowCommonAwardPopup(const WindowParams& param) {
  // Queued requests are stored unchecked; their positions are read only when their turn comes.
  if (mHasWindowShow) {
    mShowList.push_back(param);
    return;
  }
  const std::optional<AwardType> type = ParamEnumAt<AwardType>(param, 0);
  const int* count = ParamAt<int>(param, 1);
  const bool* flag = ParamAt<bool>(param, 2);
  const char* window = type ? WindowOf(*type) : nullptr;
  WindowStack* stack = ActiveStack();
  if (!window || !count || !stack) {
    engine::Debug::LogError("Award popup request not shown.");
    return;
  }
  mCurrShowItem = stack->CreateWindow(window, kAwardPopupGroup, PopupParams(*type, *count, flag && *flag, GoldTitleTextId));
  // The flag stays false here, which is what lets the loop in CloseAfterShowTime move on to the
  // next request.
  if (!mCurrShowItem) return;
  mHasWindowShow = true;
  engine::StartCoroutine(this, CloseAfterShowTime());
}

engine::Task WindowPopupManager::CloseAfterShowTime() {
  co_await engine::WaitForSecondsRealtime(mTimeForShow);
  if (engine::GameObject* shown = mCurrShowItem.get()) engine::Destroy(shown);
  // Cleared before the loop, or ShowCommonAwardPopup would put the request straight back in the
  // queue.
  mHasWindowShow = false;
  // A request whose popup cannot open is dropped and the next one tried.
  while (!mHasWindowShow && !mShowList.empty()) {
    // Taken out of the queue before the call, because the call may itself change the queue.
    WindowParams next = std::move(mShowList.front());
    mShowList.erase(mShowList.begin());
    ShowCommonAwardPopup(next);
  }
}

void WindowPopupManager::Show(const std::vector<AwardData>& list) {
  WindowManager* manager = WindowManager::GetSingleton();
  if (!manager || list.empty()) return;
  WindowPopupManager* popups = GetSingleton();
  // Runs on the window manager, so it works without a popup manager; the title id is then 0.
  engine::StartCoroutine(manager, ShowList(list, popups ? popups->GoldTitleTextId : 0));
}

// The list is taken by value because the coroutine outlives the caller's vector.
engine::Task WindowPopupManager::ShowList(std::vector<AwardData> list, int goldTitleTextId) {
  for (const AwardData& award : list) {
    engine::Ref<engine::GameObject> shown;
    // Looked up for each award, since the active stack may change during the waits. An award that
    // does not open still takes its 2 s.
    WindowStack* stack = ActiveStack();
    if (const char* window = WindowOf(award.Type); window && stack)
      shown = stack->CreateWindow(window, kAwardPopupGroup, PopupParams(award.Type, award.Count, false, goldTitleTextId));
    co_await engine::WaitForSeconds{kListShowSeconds};
    if (engine::GameObject* object = shown.get()) engine::Destroy(object);
  }
}

}  // namespace vh
