#pragma once
// What the four SDK components share: the first one of a kind is its static Instance, each
// kind keeps one delegate, and setting it tells the native side which object to answer.
#include <string>
#include <string_view>

#include "platform/log/Debug.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/sdk/NativeAnswers.h"

namespace engine {

inline constexpr const char* kRegisterCallbackObjectMethod = "setCallbackObject";

template <class Self, class Delegate>
class MorvaleComponent : public Component {
 public:
  static Self* Instance() { return sInstance.get(); }
  static Delegate* GetDelegate() { return sDelegate; }

  // Returns the component; a missing delegate is refused, and so is a second one.
  static Self* SetDelegate(Delegate* sdkDelegate) {
    if (!sdkDelegate) {
      Debug::LogError("[mrsdk] `sdkDelegate` must not be null.");
      return Instance();
    }
    if (sDelegate) {
      Debug::LogWarning("[mrsdk] Delegate has already been set.");
      return Instance();
    }
    sDelegate = sdkDelegate;
    if (Self* self = Instance()) {
      NativeAnswers::RegisterTarget(self->gameObject());
      NativeAnswers::Call(Self::kClassName, kRegisterCallbackObjectMethod, {self->gameObject()->name()});
    }
    return Instance();
  }
  // A delegate that goes away lets go of the component; another one may then be set.
  static void ClearDelegate(Delegate* sdkDelegate) {
    if (sDelegate == sdkDelegate) sDelegate = nullptr;
  }

  void Awake() override {
    if (!sInstance) sInstance = static_cast<Self*>(this);
  }

 protected:
  static bool CallNative(std::string_view method, const std::vector<NativeArg>& args = {}) {
    return NativeAnswers::Call(Self::kClassName, method, args);
  }
  // The payload of an answer message.
  static std::string Payload(const std::any& arg) {
    const std::string* text = std::any_cast<std::string>(&arg);
    return text ? *text : std::string();
  }

 private:
  static inline Ref<Self> sInstance;
  static inline Delegate* sDelegate = nullptr;
};

}  // namespace engine
