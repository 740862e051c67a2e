/*
 * Links the components to the installed SDK: calls go straight through, and answers are routed by
 * object name to registered game objects. An object must be registered before Deliver runs, or its
 * messages are logged and dropped.
 */
#include "platform/sdk/NativeAnswers.h"

#include <map>

#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace engine::NativeAnswers {
namespace {

// std::less<> lets the map be searched with other string types without building a std::string.
std::map<std::string, Ref<GameObject>, std::less<>>& Targets() {
  static std::map<std::string, Ref<GameObject>, std::less<>> targets;
  return targets;
}

}  // namespace

bool Call(std::string_view className, std::string_view method, const std::vector<NativeArg>& args) {
  INativeSdk* sdk = INativeSdk::Current();
  return sdk ? sdk->Call(className, method, args) : false;
}

void RegisterTarget(GameObject* object) {
  // Keyed by the name at registration; a second object of the same name replaces the first.
  if (object) Targets()[object->name()] = object;
}

void Deliver() {
  INativeSdk* sdk = INativeSdk::Current();
  if (!sdk) return;
  // The batch is taken out whole, so messages that arrive during delivery wait for the next call.
  for (NativeMessage& message : sdk->TakeMessages()) {
    auto found = Targets().find(message.objectName);
    GameObject* target = found != Targets().end() ? found->second.get() : nullptr;
    if (!target) {
      Debug::LogWarning("[mrsdk] No receiver for " + message.name + " on " + message.objectName);
      continue;
    }
    target->SendMessage(message.name, message.payload);
  }
}

}  // namespace engine::NativeAnswers
