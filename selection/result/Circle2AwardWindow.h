#pragma once
// The result of a master scene: the points earned, the gold its caller booked, the master bar
// filling from the old total to the new, and the caller's double-gold advert.
#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "selection/widgets/SceneWindowMasterIconCollection.h"
#include "ui/windows/WindowBase.h"

namespace engine {
struct PointerEventData;
}

namespace vh {

class Circle2AwardWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "Circle2AwardWindow";
  static constexpr float kPercentInterval = 0.1f;

  engine::Ref<engine::Text> MasterPointText;
  engine::Ref<SceneWindowMasterIconCollection> MasterIcons;
  engine::Ref<engine::Text> GoldText;
  engine::Ref<engine::Text> PercentText;
  engine::Ref<engine::GameObject> AdButton;
  engine::Ref<engine::GameObject> ExitButton;
  float MasterAniTime = 1.0f;

  // Positions: 0 int points earned, 1 int points in total, 2 int gold booked, 3 Action advert.
  bool OnCreated(const WindowParams& param) override;

 private:
  void Ad_Click(engine::PointerEventData&);
  void Exit_Click(engine::PointerEventData&);
  engine::Task WritePercent();

  Action mAdFunc;
};

// A whole percentage of a fill from 0 to 1, as "50%".
std::string WholePercent(float value);

}  // namespace vh
