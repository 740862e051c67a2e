#pragma once
// The time-out window: a revive after a rewarded advert, or the way out to the scene selector.
#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class FailedWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "FailedWindow";
  static constexpr int kInfiniteTicketTipTextId = 1114;

  engine::Ref<DynamicEventGameObject> ExitButton;
  engine::Ref<DynamicEventGameObject> AdvertisementButton;
  engine::Ref<LanguageTextBox> TipsText;
  engine::Ref<engine::GameObject> TvImage;

  // [Action revive] or an empty array (no revive).
  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override {}
  void OnBackClick() override { Exit(); }

 private:
  void Exit();
  void OnExitClick(engine::PointerEventData&) { Exit(); }
  void OnAdvertisementClick(engine::PointerEventData&);

  Action mAdvertisementFunc;
};

}  // namespace vh
