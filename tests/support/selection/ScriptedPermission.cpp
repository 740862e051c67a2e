/*
 * Notes each requested kind, then runs one of the two callbacks at once or keeps both until Answer
 * picks one.
 */
#include "tests/support/selection/ScriptedPermission.h"

namespace vhtest {

void ScriptedPermission::RequestPermission(engine::GameObject*, vh::AuthorizationKind kind, vh::Action granted,
                                           vh::Action cancel) {
  requests.push_back(kind);
  switch (script) {
    case Script::Grant: granted(); break;
    case Script::Cancel: cancel(); break;
    case Script::Hold:
      mGranted = std::move(granted);
      mCancel = std::move(cancel);
      break;
  }
}

void ScriptedPermission::Answer(bool grant) {
  // Both members are emptied before the call, so a callback that makes a new held request does not
  // have it wiped afterwards.
  vh::Action granted = std::move(mGranted);
  vh::Action cancel = std::move(mCancel);
  mGranted = {};
  mCancel = {};
  if (grant) granted();
  else cancel();
}

}  // namespace vhtest
