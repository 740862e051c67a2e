/*
 * Counts play time per account in the stored preferences and acts when a limit is passed.
 * UpdateInfo is the driver: on each tick it reads the record, advances it, writes it back and then
 * checks the limits, which read the stored record again. Guests are handed to the account bridge,
 * while minors get a blocking window. The bridge is looked up on each use, so it may appear or
 * change while the tick runs.
 */
#include "shell/playtime/AuthShenHeHelper.h"

#include <nlohmann/json.hpp>

#include "core/time/DateTimeUtil.h"
#include "core/time/DayKey.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "shell/auth/AuthManager.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

constexpr const char* kNotInPlayTimeWindow = "NotInPlayTimeWindow";

IAuth* Auth() { return AuthManager::Current(); }

bool LoggedIn() {
  IAuth* auth = Auth();
  return auth && auth->IsLoginSuccessed();
}

}  // namespace

bool AuthShenHeHelper::IsAgeLimit() const {
  IAuth* auth = Auth();
  // With no bridge the age is unknown and the account counts as a minor.
  return !auth || auth->GetAge() < FCM_Age;
}

AuthShenHeHelper::UserInfo AuthShenHeHelper::GetUserInfo() const {
  UserInfo info;
  IAuth* auth = Auth();
  const std::string id = auth ? auth->GetId() : std::string();
  // No bridge or an empty id skips the lookup and gives an empty record, which SetUserInfo then
  // declines to store.
  const std::string text = id.empty() ? std::string() : engine::PlayerPrefs::GetString(id);
  if (!text.empty()) {
    // The last argument turns parse exceptions off: broken text gives a discarded value, which is
    // not an object and takes the error branch.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object()) {
      info.playDuration = json.value("playDuration", 0);
      info.lastUpdateDate = json.value("lastUpdateDate", std::string());
    } else {
      engine::Debug::LogError("AuthShenHeHelper: the play-time record of " + id + " does not parse; a new one is used");
    }
  }
  info.mrId = id;
  return info;
}

void AuthShenHeHelper::SetUserInfo(const UserInfo& info) const {
  if (info.mrId.empty()) return;
  // The ordered type writes the keys as listed here; plain json would sort them by name.
  const nlohmann::ordered_json json = {
      {"mrId", info.mrId}, {"playDuration", info.playDuration}, {"lastUpdateDate", info.lastUpdateDate}};
  engine::PlayerPrefs::SetString(info.mrId, json.dump());
}

int AuthShenHeHelper::GetLimitTime() const {
  if (!LoggedIn()) return -1;
  // LoggedIn has already established that the bridge exists.
  return Auth()->GetLoginType() == "Guest" ? GuestTime : FCM_Time;
}

// Strictly greater: with the default of 3600, a total of 3600 is still allowed and 3601 is over.
bool AuthShenHeHelper::IsGuestLimit() const { return GetUserInfo().playDuration > GuestTime; }

bool AuthShenHeHelper::IsLimit() const {
  // For a minor either condition is enough: being outside the allowed hours, or more than FCM_Time
  // on the record.
  return IsAgeLimit() && (!DateTimeUtil::CheckChildPlayTime() || GetUserInfo().playDuration > FCM_Time);
}

void AuthShenHeHelper::ClearWindow() {
  for (engine::Ref<WindowBase>* window : {&mAntiAddictionWindow, &mRemainTimeWindow, &mNotInPlayTimeWindow}) {
    if (WindowBase* open = window->get()) engine::Destroy(open->gameObject());
    *window = nullptr;
  }
}

engine::Task AuthShenHeHelper::UpdateInfo() {
  while (!Close) {
    if (!LoggedIn()) {
      // Before a login the tick checks every frame, so counting starts promptly.
      co_await engine::NextFrame{};
      continue;
    }
    UserInfo info = GetUserInfo();
    const bool guest = Auth()->GetBindInfo() == "Guest";
    if (guest) {
      // A guest's total has no daily reset, and lastUpdateDate stays untouched.
      ++info.playDuration;
    } else if (!IsAgeLimit()) {
      // Nothing is counted for an adult account, and windows left from when it counted as a minor
      // are removed.
      ClearWindow();
      co_await engine::WaitForSecondsRealtime(1.0);
      continue;
    } else {
      // The first tick of a new day stores 0 whatever yesterday's value was; later ticks that day
      // add 1 each.
      info.playDuration = DayKey::IsToday(info.lastUpdateDate) ? info.playDuration + 1 : 0;
      info.lastUpdateDate = DayKey::Today();
    }
    // Must come before the checks below, which read the record from the preferences and not from
    // info.
    SetUserInfo(info);
    if (guest && IsGuestLimit()) {
      if (std::shared_ptr<engine::WaitObject> wait = Auth()->GuestTimeLimit()) co_await wait;
    } else if (!guest && IsLimit()) {
      // Reuses a window that is still open instead of stacking another. Counting then pauses until
      // the account no longer counts as a minor.
      if (!mNotInPlayTimeWindow) {
        WindowManager* windows = WindowManager::GetSingleton();
        vh::WindowStack* top = windows ? windows->TopWindowStack() : nullptr;
        engine::GameObject* window = top ? top->CreateWindow(kNotInPlayTimeWindow, WindowManager::GlobalUIGroup, {}) : nullptr;
        mNotInPlayTimeWindow = window ? window->GetComponent<WindowBase>() : nullptr;
      }
      while (IsAgeLimit()) co_await engine::WaitForSeconds{1.0f};
    }
    co_await engine::WaitForSecondsRealtime(1.0);
  }
}

}  // namespace vh
