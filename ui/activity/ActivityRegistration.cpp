/*
 * Tells the component registry about CountDownTimeWeek: the name it is known by, and the public
 * members that can be filled from outside, each paired with a pointer to the member.
 */
#include "ui/activity/ActivityRegistration.h"

#include "platform/reflect/Registry.h"
#include "ui/activity/CountDownTimeWeek.h"

namespace vh {

void RegisterUiActivityComponents(engine::Registry& registry) {
  using engine::Field;
  // The mUtc stamps are private and stay out of the list; ShowCountdownTimeBySrv fills them at run
  // time.
  registry.Register<CountDownTimeWeek>("CountDownTimeWeek", {Field("Desc", &CountDownTimeWeek::Desc),
                                                             Field("Time", &CountDownTimeWeek::Time),
                                                             Field("IconImage", &CountDownTimeWeek::IconImage),
                                                             Field("StartTextId", &CountDownTimeWeek::StartTextId),
                                                             Field("EndTextId", &CountDownTimeWeek::EndTextId),
                                                             Field("StartTime", &CountDownTimeWeek::StartTime),
                                                             Field("EndTime", &CountDownTimeWeek::EndTime),
                                                             Field("TimeShowType", &CountDownTimeWeek::TimeShowType)});
}

}  // namespace vh
