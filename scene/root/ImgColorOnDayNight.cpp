/*
 * Awake finds the scene and the image and binds one handler to two day/night events; if either is
 * missing, nothing is bound and the image keeps its colour.
 */
#include "scene/root/ImgColorOnDayNight.h"

#include "core/events/GlobalEventName.h"
#include "platform/object/GameObject.h"
#include "scene/root/Scene.h"

namespace vh {

void ImgColorOnDayNight::Awake() {
  mSceneRoot = GetComponentInParent<Scene>(true);
  if (!TargetImage) TargetImage = GetComponent<engine::Image>();
  Scene* scene = mSceneRoot.get();
  if (!TargetImage || !scene) return;
  auto handler = EventCallback::OnEventResponseHandler::Bind(this, &ImgColorOnDayNight::OnDayNight);
  scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_InitialDayNight, handler);
  scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_DoSwitchDayNight, handler);
}

void ImgColorOnDayNight::OnDayNight(const std::any& data) {
  // The payload must hold exactly a bool, true for day; another type gives null and is ignored.
  const bool* day = std::any_cast<bool>(&data);
  if (!day || !TargetImage) return;
  TargetImage->SetColor(*day ? DayColor : NightColor);
}

}  // namespace vh
