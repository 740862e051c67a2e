#pragma once
// Play-time limits: one play-time record per account in the stored preferences, counted by a
// once-a-second tick that stops a minor outside the allowed hours or over the daily time, and
// hands a guest over the total to the account bridge. Every bridge answers an age of -1, so
// every account counts as a minor. Nothing starts the tick in this game.
#include <string>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class AuthShenHeHelper : public Singleton<AuthShenHeHelper>, public IManagerBase {
 public:
  // The record stored as JSON under the account id.
  struct UserInfo {
    std::string mrId;
    int playDuration = 0;  // a guest's total, or a minor's seconds on lastUpdateDate
    std::string lastUpdateDate;
  };

  bool Close = false;
  int GuestTime = 3600;
  int FCM_Time = 5400;
  int FCM_Age = 18;

  void Initial() override {}
  void Release() override {}

  bool IsAgeLimit() const;
  // The stored record, or a new one when none is stored or it does not parse; mrId is the
  // bridge's account id either way.
  UserInfo GetUserInfo() const;
  void SetUserInfo(const UserInfo& info) const;
  // -1 before a login; the guest's total or the minor's daily time.
  int GetLimitTime() const;
  bool IsGuestLimit() const;
  bool IsLimit() const;
  void ClearWindow();
  // The once-a-second tick.
  engine::Task UpdateInfo();
  // Called first by the mainland opening window; there is nothing to check.
  void CheckPlayerAge() {}

  WindowBase* NotInPlayTimeWindow() const { return mNotInPlayTimeWindow.get(); }

 private:
  engine::Ref<WindowBase> mAntiAddictionWindow;
  engine::Ref<WindowBase> mRemainTimeWindow;
  engine::Ref<WindowBase> mNotInPlayTimeWindow;
};

}  // namespace vh
