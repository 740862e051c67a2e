#pragma once
// The day-and-night scenes' counter: the number still needed and a day or night picture that
// follows the scene's switches; its button asks the logic to switch.
#include <any>
#include <string>

#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/hud/IDayNightLogic.h"

namespace vh {

class Scene;

class SceneSpriteDayNightIconCount : public engine::Component {
 public:
  static constexpr const char* kPictureGroup = "global";

  engine::Ref<engine::Image> SpriteIcon;
  engine::Ref<engine::Text> itemcount;
  std::string DayIconString;
  std::string NightIconString;

  void Initial(Scene* scene);
  // Bound to the switch button in the template.
  void onSwitchDayNight();
  void OnDestroy() override;

  IDayNightLogic* DayNight() const { return mDayNight; }

 private:
  void OnDoSwitchDayNight(const std::any& data);
  void ShowPicture(bool day);

  engine::Ref<Scene> mRoot;
  // Lives on the scene object, so it is checked through mRoot.
  IDayNightLogic* mDayNight = nullptr;
  bool mListening = false;
};

}  // namespace vh
