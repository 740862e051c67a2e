#pragma once
// The program's end of the native channel: calls to the installed native side, and delivery
// of its answers to the objects the components registered.
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/INativeSdk.h"

namespace engine {

class GameObject;

namespace NativeAnswers {

// False when no native side is installed.
bool Call(std::string_view className, std::string_view method, const std::vector<NativeArg>& args = {});
// Answers addressed to the object's name reach it from now on.
void RegisterTarget(GameObject* object);
// Hands every waiting answer, in arrival order, to its object as a message with the payload
// text; answers for an object that is gone are logged and dropped.
void Deliver();

}  // namespace NativeAnswers
}  // namespace engine
