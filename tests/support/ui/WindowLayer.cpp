/*
 * Prepares the window system for tests in two steps: RegisterWindowLayer makes the component types
 * known to a registry, then StartWindowLayer attaches and starts the managers. The second step
 * returns pointers to the components it added to the host object.
 */
#include "tests/support/ui/WindowLayer.h"

#include "core/resources/ResourceManager.h"
#include "platform/builtins/AnimRegistration.h"
#include "platform/builtins/AudioRegistration.h"
#include "platform/builtins/TweenRegistration.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/UiRegistration.h"
#include "ui/effects/EffectsRegistration.h"
#include "ui/input/InputRegistration.h"
#include "ui/screen/ScreenRegistration.h"
#include "ui/screen/UIUtility.h"
#include "ui/sound/SoundRegistration.h"
#include "ui/text/TextRegistration.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace vhtest {

void RegisterWindowLayer(engine::Registry& registry) {
  engine::RegisterUiComponents(registry);
  engine::RegisterTweenComponents(registry);
  engine::RegisterAnimComponents(registry);
  engine::RegisterAudioComponents(registry);
  vh::RegisterUiScreenComponents(registry);
  vh::RegisterUiEffectsComponents(registry);
  vh::RegisterUiSoundComponents(registry);
  vh::RegisterUiInputComponents(registry);
  vh::RegisterUiTextComponents(registry);
  vh::RegisterUiWindowComponents(registry);
}

WindowLayer StartWindowLayer(engine::GameObject* host, engine::GameObject* canvas) {
  WindowLayer layer;
  layer.resources = host->AddComponent<vh::ResourceManager>();
  // The resource manager is started first, so it is ready when the window manager starts.
  layer.resources->Initial();
  layer.windows = host->AddComponent<vh::WindowManager>();
  // Each root becomes a child of the canvas and is stretched over it; bottom, window and top are
  // created in that order.
  auto root = [canvas](const char* name) {
    auto* rect = static_cast<engine::RectTransform*>(engine::GameObject::CreateUI(name, canvas)->transform());
    vh::UIUtility::SetFullRectTransform(rect);
    return rect;
  };
  // All three roots are assigned before Initial, so the manager starts with them in place.
  layer.windows->BottomWindowRoot = root("BottomRoot");
  layer.windows->WindowRoot = root("WindowRoot");
  layer.windows->TopWindowRoot = root("TopRoot");
  layer.windows->Initial();
  return layer;
}

}  // namespace vhtest
