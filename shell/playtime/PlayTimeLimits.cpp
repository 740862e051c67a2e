/*
 * Forwards the shop's play-time questions to AuthShenHeHelper, looking it up on each call so that
 * the helper may come and go.
 */
#include "shell/playtime/PlayTimeLimits.h"

#include "core/switch/ServiceProvider.h"
#include "shell/playtime/AuthShenHeHelper.h"

namespace vh {

bool PlayTimeLimits::Close() {
  const AuthShenHeHelper* helper = AuthShenHeHelper::GetSingleton();
  // A missing helper reads as closed here and as no age limit below.
  return !helper || helper->Close;
}

bool PlayTimeLimits::IsAgeLimit() {
  const AuthShenHeHelper* helper = AuthShenHeHelper::GetSingleton();
  return helper && helper->IsAgeLimit();
}

void PlayTimeLimits::Install() {
  static PlayTimeLimits limits;
  ServiceProvider<IPlayTimeLimits>::Install([] { return static_cast<IPlayTimeLimits*>(&limits); });
}

}  // namespace vh
