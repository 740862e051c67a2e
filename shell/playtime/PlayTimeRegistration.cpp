/*
 * Makes the play-time manager and its windows known to the registry under their names, with the
 * members that can be reached by field name, and then installs the shop's limits service. The
 * service looks the helper up only when asked, so installing it needs no existing
 * AuthShenHeHelper.
 */
#include "shell/playtime/PlayTimeRegistration.h"

#include "platform/reflect/Registry.h"
#include "shell/playtime/AuthShenHeHelper.h"
#include "shell/playtime/PlayTimeLimits.h"
#include "shell/playtime/PlayTimeWindows.h"

namespace vh {

void RegisterPlayTimeComponents(engine::Registry& registry) {
  using engine::Field;
  // The listed members have defaults in the class: 3600 and 5400 seconds, and age 18.
  registry.Register<AuthShenHeHelper>(
      "AuthShenHeHelper", {Field("Close", &AuthShenHeHelper::Close), Field("GuestTime", &AuthShenHeHelper::GuestTime),
                           Field("FCM_Time", &AuthShenHeHelper::FCM_Time), Field("FCM_Age", &AuthShenHeHelper::FCM_Age)});
  // The same name is passed to CreateWindow by AuthShenHeHelper's tick, so a change here needs one
  // there.
  registry.Register<NotInPlayTimeWindow>("NotInPlayTimeWindow", {Field("Exit", &NotInPlayTimeWindow::Exit),
                                                                 Field("ChildText", &NotInPlayTimeWindow::ChildText),
                                                                 Field("GuestText", &NotInPlayTimeWindow::GuestText)});
  registry.Register<RemainTimeWindow>("RemainTimeWindow",
                                      {Field("ChildDisplayText", &RemainTimeWindow::ChildDisplayText),
                                       Field("GuestDisplayText", &RemainTimeWindow::GuestDisplayText)});
  registry.Register<AntiAddictionWindow>("AntiAddictionWindow", {Field("ShowNode", &AntiAddictionWindow::ShowNode),
                                                                 Field("DisplayText", &AntiAddictionWindow::DisplayText),
                                                                 Field("Show", &AntiAddictionWindow::Show)});
  PlayTimeLimits::Install();
}

}  // namespace vh
