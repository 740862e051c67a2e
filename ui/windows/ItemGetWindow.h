#pragma once
// Shows the icon of a received item; closes after mShowDuation real seconds when asked to, or
// by OnClose. Its callback runs exactly once, however the window closes.
#include <cstdint>

#include "platform/loop/TaskRunner.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowBase.h"

namespace vh {

inline constexpr const char* kItemIconMissingLog = "ItemIcon Don't Exist,Please Check Itemid!!!";

class ItemGetWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "ItemGetWindow";
  static constexpr const char* kUIGroup = "awardpopup";

  engine::Ref<engine::Text> TextTitle;
  engine::Ref<engine::Text> TextCount;
  engine::Ref<engine::Image> Icon;
  float mShowDuation = 2.0f;

  // Positions: 0 uint item id, 1 int count, 2 bool automatic close, 3 Action (may be empty).
  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override { CallBack(); }
  // For the template's close control.
  void OnClose();

 private:
  engine::Task AutoClose();
  void CallBack();

  engine::TaskHandle mAutoClose;
  std::uint32_t mItemId = 0;
  int mCount = 0;
  Action mFunc;
  bool mCalledBack = false;
};

}  // namespace vh
