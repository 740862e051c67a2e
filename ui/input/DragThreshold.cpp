/*
 * Looks the drag threshold up once and serves it from two static caches, the squared one being
 * computed from the pixel one. Both are reset together, since a square left behind would still
 * describe the earlier threshold.
 */
#include "ui/input/DragThreshold.h"

#include "core/startup/GlobalObjects.h"
#include "platform/ui/EventSystem.h"

namespace vh {

float DragThreshold::sPixel = -1.0f;
float DragThreshold::sSquared = -1.0f;

float DragThreshold::Pixel() {
  if (sPixel < 0) {
    engine::EventSystem* system = nullptr;
    if (GlobalObjects* global = GlobalObjects::GetSingleton())
      system = dynamic_cast<engine::EventSystem*>(global->EventySystem.get());
    // Reached when there is no global object, and also when its reference is empty or holds
    // something that is not an event system.
    if (!system) system = engine::EventSystem::current();
    // Without any event system the toolkit's default stands in, so the cache still fills.
    sPixel = static_cast<float>(system ? system->pixelDragThreshold() : engine::EventSystem::kDefaultDragThreshold);
  }
  return sPixel;
}

float DragThreshold::Squared() {
  if (sSquared < 0) {
    const float pixel = Pixel();
    sSquared = pixel * pixel;
  }
  return sSquared;
}

void DragThreshold::ResetCache() {
  sPixel = -1.0f;
  sSquared = -1.0f;
}

}  // namespace vh
