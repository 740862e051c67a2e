#pragma once
// The diamond finish of a running repair: price = remaining seconds × the per-second rate,
// rounded in single precision, at least 1. A refused payment shows text 1426 and the offer
// stays; once its countdown has ended by itself, OK charges nothing.
#include "home/scene/HomeMark.h"
#include "platform/object/Ref.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

inline constexpr int kNoDiamondTextId = 1426;

class HomeRepairBuyCDWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "HomeRepairBuyCDWindow";

  engine::Ref<LanguageTextBox> Title;
  engine::Ref<engine::Text> DiamondText;
  engine::Ref<engine::GameObject> OkButton;
  engine::Ref<engine::GameObject> CancelButton;
  engine::Ref<engine::RectTransform> Panel;

  static int Price(int remainingSeconds, float diamondsPerSecond);
  // On the active stack; null when it did not open.
  static HomeRepairBuyCDWindow* Show(HomeMark* mark, int remainingSeconds, engine::GameObject* followTarget, ActionBool answer);

  // [0: the mark, 1: remaining seconds (int), 2: follow target, 3: answer(bool)]
  bool OnCreated(const WindowParams& param) override;
  void OnOk();
  void OnCancel();
  int price() const { return mPrice; }

 private:
  engine::Ref<engine::GameObject> mFollowTarget;
  ActionBool mAnswer;
  int mPrice = 1;
  bool mAnswered = false;
};

}  // namespace vh
