#pragma once
// A permission requester whose answer the test scripts: grant at once, cancel at once, or hold
// the request until the test answers it.
#include <vector>

#include "selection/entry/IPermissionRequester.h"

namespace vhtest {

class ScriptedPermission final : public vh::IPermissionRequester {
 public:
  enum class Script { Grant, Cancel, Hold };

  Script script = Script::Grant;
  std::vector<vh::AuthorizationKind> requests;

  void RequestPermission(engine::GameObject* owner, vh::AuthorizationKind kind, vh::Action granted,
                         vh::Action cancel) override;
  // Answers the held request, if any.
  void Answer(bool grant);

 private:
  vh::Action mGranted;
  vh::Action mCancel;
};

}  // namespace vhtest
