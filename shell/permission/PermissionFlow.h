#pragma once
// One permission request of an entry window: the system is asked; a first refusal is explained
// by message 1434; refusals up to the platform's limit ask again, beyond it the rationale window
// offers another try or cancel; a permanent refusal offers the settings page or cancel.
#include "platform/device/RuntimePlatform.h"
#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "selection/entry/AuthorizationKind.h"
#include "ui/windows/WindowParams.h"

namespace vh {

class PermissionFlow {
 public:
  enum class Response : int { Pending = 0, Granted = 1, Denied = 2, Cancel = 3 };
  static constexpr int kFirstRefusalText = 1434;

  PermissionFlow(engine::GameObject* owner, AuthorizationKind authorization, engine::RuntimePlatform platform);

  // The task the caller waits on. granted runs when the system grants the permission, cancel
  // when the player gives up in a rationale window; neither runs when the task ends through
  // the settings page.
  engine::Task RequestPermission(Action granted, Action cancel) const;
  int DeniedMax() const { return mDeniedMax; }

 private:
  engine::Ref<engine::GameObject> mOwner;
  AuthorizationKind mAuthorization;
  int mDeniedMax;
};

const char* PermissionResponseName(PermissionFlow::Response response);

}  // namespace vh
