/*
 * Makes NotificationManager creatable by name through the registry, with no template fields listed
 * for it.
 */
#include "shell/notification/NotificationRegistration.h"

#include "platform/reflect/Registry.h"
#include "shell/notification/NotificationManager.h"

namespace vh {

void RegisterNotificationComponents(engine::Registry& registry) {
  registry.Register<NotificationManager>("NotificationManager");
}

}  // namespace vh
