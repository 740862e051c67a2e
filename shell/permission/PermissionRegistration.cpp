/*
 * Makes the permission managers and the rationale window known to the registry by name, then
 * installs the service through which entry windows ask for permissions.
 */
#include "shell/permission/PermissionRegistration.h"

#include "platform/reflect/Registry.h"
#include "shell/permission/PermissionAuthorizationManager.h"
#include "shell/permission/PermissionManager.h"
#include "shell/permission/PermissionRequester.h"
#include "shell/permission/PermissionWindow.h"

namespace vh {

void RegisterPermissionComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<PermissionManager>("PermissionManager");
  registry.Register<PermissionAuthorizationManager>("PermissionAuthorizationManager");
  // The registered name equals PermissionWindow::kWindowName, which Show passes to CreateWindow,
  // so the two must change together.
  registry.Register<PermissionWindow>("PermissionWindow", {Field("GrantButton", &PermissionWindow::GrantButton),
                                                           Field("CancelButton", &PermissionWindow::CancelButton)});
  PermissionRequester::Install();
}

}  // namespace vh
