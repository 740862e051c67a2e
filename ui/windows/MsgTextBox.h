#pragma once
// A box with a raw text that the player dismisses by tapping its background, accepted only
// after DelayDestroyTime real seconds; never closes by itself and ignores the back key.
#include <string>

#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class MsgTextBox : public WindowBase {
 public:
  static constexpr const char* kWindowName = "MsgTextBox";

  float DelayDestroyTime = 2.0f;
  engine::Ref<engine::TweenAlpha> TweenAlpha;
  engine::Ref<DynamicEventGameObject> Background;
  engine::Ref<engine::Text> MsgText;

  static engine::GameObject* Show(const std::string& text, Action finished = {});
  static engine::GameObject* ShowTop(const std::string& text, Action finished = {});

  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override { mFinishedFunc(); }
  void OnBackClick() override {}

 private:
  engine::Task AcceptTapsLater();
  void OnBackgroundClick(engine::PointerEventData& eventData);

  Action mFinishedFunc;
  bool mFading = false;
};

}  // namespace vh
