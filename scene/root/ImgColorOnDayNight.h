#pragma once
// Tints an image by day or by night, following the scene's day/night events.
#include <any>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"

namespace vh {

class Scene;

class ImgColorOnDayNight : public engine::Component {
 public:
  engine::Color DayColor = engine::Color::white();
  engine::Color NightColor = engine::Color::white();
  // The image on this object when not set.
  engine::Ref<engine::Image> TargetImage;

  void Awake() override;

 private:
  void OnDayNight(const std::any& data);

  engine::Ref<Scene> mSceneRoot;
};

}  // namespace vh
