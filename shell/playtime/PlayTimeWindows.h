#pragma once
// The three play-time windows: the stop notice (its only control quits the game), the notice
// of the remaining minutes, and the overlay of the remaining time.
#include <string>

#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class NotInPlayTimeWindow : public WindowBase {
 public:
  engine::Ref<DynamicEventGameObject> Exit;
  engine::Ref<engine::GameObject> ChildText;
  engine::Ref<engine::GameObject> GuestText;

  // The text for the login kind stays; the other hides.
  bool OnCreated(const WindowParams& param) override;
};

class RemainTimeWindow : public WindowBase {
 public:
  engine::Ref<engine::Text> ChildDisplayText;
  engine::Ref<engine::Text> GuestDisplayText;

  // [int minutes, Action onClose]: both texts get the minutes and "分钟" appended.
  bool OnCreated(const WindowParams& param) override;
  void onWindowClose();

 private:
  Action mOnClose;
};

class AntiAddictionWindow : public WindowBase {
 public:
  engine::Ref<engine::GameObject> ShowNode;
  engine::Ref<engine::Text> DisplayText;
  bool Show = false;

  bool OnCreated(const WindowParams& param) override;
  // "hh:mm:ss" of the seconds, not clamped at 0.
  static std::string FormatRemaining(int seconds);

 private:
  engine::Task Refresh();
};

}  // namespace vh
