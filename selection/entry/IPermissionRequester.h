#pragma once
// How an entry window asks for a device permission: the shell installs the requester with
// ServiceProvider<IPermissionRequester>. Without one there are no runtime permissions to ask
// for, and the start goes on at once.
#include "selection/entry/AuthorizationKind.h"
#include "ui/windows/WindowParams.h"

namespace engine {
class GameObject;
}

namespace vh {

class IPermissionRequester {
 public:
  virtual ~IPermissionRequester() = default;
  // Exactly one of the two runs, later or at once; owner is the asking window's object.
  virtual void RequestPermission(engine::GameObject* owner, AuthorizationKind kind, Action granted, Action cancel) = 0;
};

}  // namespace vh
