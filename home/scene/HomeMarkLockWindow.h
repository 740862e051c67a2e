#pragma once
// The repair offer of a broken place: the first variant's name in the title, the gold price,
// and a button that pays; a refused payment shows text 1031 and the offer stays.
#include "home/scene/HomeMark.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

inline constexpr int kNoGoldTextId = 1031;

class HomeMarkLockWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "HomeMarkLockWindow";

  engine::Ref<LanguageTextBox> Title;
  engine::Ref<engine::Text> GoldText;
  engine::Ref<engine::GameObject> Button;
  engine::Ref<engine::RectTransform> Panel;

  // On the active stack; null when it did not open.
  static HomeMarkLockWindow* Show(HomeMark* mark, engine::Vector3 worldPosition, Action repair);

  // [0: the mark, 1: world position (three floats), 2: repair action]
  bool OnCreated(const WindowParams& param) override;
  void OnButtonClick();

 private:
  engine::Ref<HomeMark> mMark;
  Action mRepair;
  int mPrice = 0;
  bool mPaid = false;
};

}  // namespace vh
