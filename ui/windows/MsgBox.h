#pragma once
// A toast: shows a text by id and fades away by itself after DelayDestroyTime real seconds;
// the finished callback runs when it has closed. The back key does nothing to it.
#include <string>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class MsgBox : public WindowBase {
 public:
  static constexpr const char* kWindowName = "MsgBox";

  float DelayDestroyTime = 2.0f;
  engine::Ref<engine::TweenAlpha> TweenAlpha;
  engine::Ref<LanguageTextBox> MsgText;

  static engine::GameObject* Show(int textId, Action finished = {}, const std::vector<std::string>* args = nullptr);
  static engine::GameObject* ShowTop(int textId, Action finished = {}, const std::vector<std::string>* args = nullptr);
  void DestroyMyself();

  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override;
  void OnBackClick() override {}

 private:
  engine::Task WaitThenFade();

  Action mFinishedFunc;
  bool mFading = false;
};

}  // namespace vh
