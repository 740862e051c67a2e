#pragma once
// The entry windows' permission seam, filled by the permission flow: the flow runs as a task of
// the asking window, for the platform the game runs on.
#include "selection/entry/IPermissionRequester.h"

namespace vh {

class PermissionRequester final : public IPermissionRequester {
 public:
  // When the flow ends through the settings page neither granted nor cancel runs.
  void RequestPermission(engine::GameObject* owner, AuthorizationKind kind, Action granted, Action cancel) override;

  // Installs one requester for the game's run.
  static void Install();
};

}  // namespace vh
