#pragma once
// One award package a day over a cycle of seven days, claimed once a day plainly or doubled
// after a rewarded advert.
#include <string>
#include <vector>

#include "platform/loop/TaskRunner.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace engine {
class JsonData;
}

namespace vh {

class PerDaySignWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "PerDaySignWindow";
  // The main window opens it in its own group, the older selector in "global".
  static constexpr const char* kUIGroup = "PerDaySign";
  static constexpr const char* kGlobalUIGroup = "global";

  engine::Ref<DynamicEventGameObject> BtnClose;
  engine::Ref<engine::TweenAlpha> RootTweenAlpha;
  engine::Ref<engine::TweenScale> RootTweenScale;
  std::vector<engine::Ref<engine::GameObject>> AwardList;
  engine::Ref<engine::GameObject> ButtonParent;
  engine::Ref<engine::GameObject> TomorrowText;
  engine::Ref<engine::GameObject> TvImage;
  // The template's plain ("1") and doubled ("2") claim buttons.
  engine::Ref<DynamicEventGameObject> PlainButton;
  engine::Ref<DynamicEventGameObject> DoubleButton;

  // [Action after a claim] (optional)
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { DelayDestroy(); }

  void OnAwardButtonClick(const std::string& multiple);
  void DelayDestroy();

  bool canSign() const { return mCanSign; }

 private:
  void ShowDay(engine::GameObject* slot, const engine::JsonData& row) const;
  void Claim(int multiple);

  bool mCanSign = false;
  bool mClosing = false;
  Action mFunc;
};

}  // namespace vh
