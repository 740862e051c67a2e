/*
 * Compares the running platform with the three flags once, on Awake, and hides the object if a
 * chosen one matches; with no flag set it does nothing.
 */
#include "ui/effects/DeactivePlatfrom.h"

#include "platform/device/Application.h"
#include "platform/object/GameObject.h"
#include "ui/effects/ObjectHiding.h"

namespace vh {

void DeactivePlatfrom::Awake() {
  using engine::RuntimePlatform;
  RuntimePlatform platform = engine::Application::platform();
  // The Windows and the OSX editor share the one OnEditor flag.
  bool editor = platform == RuntimePlatform::WindowsEditor || platform == RuntimePlatform::OSXEditor;
  bool hide = (OnAndroid && platform == RuntimePlatform::Android) ||
              (OnIOS && platform == RuntimePlatform::IPhonePlayer) || (OnEditor && editor);
  if (hide) HideObject(*gameObject(), OnlyBehaviour);
}

}  // namespace vh
