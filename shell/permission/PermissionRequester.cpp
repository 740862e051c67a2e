/*
 * Connects an entry window's permission request to PermissionFlow: it finds the window component
 * on the asking object and starts the flow as a coroutine hosted there. One static requester,
 * installed as the service, handles all requests.
 */
#include "shell/permission/PermissionRequester.h"

#include "core/switch/ServiceProvider.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "shell/permission/PermissionFlow.h"
#include "ui/windows/WindowBase.h"

namespace vh {

void PermissionRequester::RequestPermission(engine::GameObject* owner, AuthorizationKind kind, Action granted,
                                            Action cancel) {
  engine::Component* host = owner ? owner->GetComponent<WindowBase>() : nullptr;
  // Without a window nothing is started, so neither callback runs.
  if (!host) {
    engine::Debug::LogError("PermissionRequester: no window to run the permission flow on");
    return;
  }
  // A local is enough, as the task copies what it needs from the flow.
  const PermissionFlow flow(owner, kind, engine::Application::platform());
  engine::StartCoroutine(host, flow.RequestPermission(std::move(granted), std::move(cancel)));
}

void PermissionRequester::Install() {
  static PermissionRequester requester;
  ServiceProvider<IPermissionRequester>::Install([] { return static_cast<IPermissionRequester*>(&requester); });
}

}  // namespace vh
