/*
 * Stands in for the permission dialog in tests, logging each request and then either answering
 * from the script or keeping the callbacks for Reply.
 */
#include "tests/support/android/ScriptedPermissionPlugin.h"

#include "platform/android/AndroidPlatform.h"

namespace vhtest {
namespace {

void Deliver(const engine::IAndroidPermissionPlugin::Answers& answers, ScriptedPermissionPlugin::Answer answer,
             const std::string& permission) {
  using A = ScriptedPermissionPlugin::Answer;
  const auto& callback = answer == A::Granted  ? answers.granted
                         : answer == A::Denied ? answers.denied
                                               : answers.deniedAndDontAskAgain;
  // A caller may leave out callbacks; an answer without one is dropped.
  if (callback) callback(permission);
}

}  // namespace

ScriptedPermissionPlugin::ScriptedPermissionPlugin() { engine::AndroidPlatform::SetPermissionPlugin(this); }
ScriptedPermissionPlugin::~ScriptedPermissionPlugin() { engine::AndroidPlatform::SetPermissionPlugin(nullptr); }

void ScriptedPermissionPlugin::RequestPermission(const std::string& permission, Answers answers) {
  requests.push_back(permission);
  if (script.empty()) {
    // There is one held slot, so a further unscripted request replaces the one before it.
    mHeldPermission = permission;
    mHeld = std::move(answers);
    return;
  }
  const Answer next = script.front();
  // Popped before delivery, so a callback that asks again gets the following answer.
  script.pop_front();
  Deliver(answers, next, permission);
}

void ScriptedPermissionPlugin::Reply(Answer answer) {
  Answers held = std::move(mHeld);
  // Emptied before delivery, so a second Reply calls nothing.
  mHeld = {};
  Deliver(held, answer, mHeldPermission);
}

}  // namespace vhtest
