#pragma once
// A question with two buttons: the first tap (or the back key, answering false) answers once
// and starts the fade-out; taps and the back key during the fade are ignored. A box closed by
// its stack's release gives no answer.
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class YesNoMsgBox : public WindowBase {
 public:
  static constexpr const char* kWindowName = "YesNoMsgBox";

  enum class ButtonStyle : int { YesNo = 0, OKCancel = 1, Customize = 2 };
  // Travels in the parameter array; the box does not use it.
  enum class BackgroundStyle : int { Black = 0, Window = 1 };
  enum class WindowLayerStyle : int { Normal = 0, Top = 1 };

  engine::Ref<engine::TweenAlpha> TweenAlpha;
  engine::Ref<DynamicEventGameObject> YesButton;
  engine::Ref<DynamicEventGameObject> NoButton;
  engine::Ref<LanguageTextBox> YesText;
  engine::Ref<LanguageTextBox> NoText;
  engine::Ref<LanguageTextBox> ContentText;

  static engine::GameObject* Show(int textId, ButtonStyle style, ActionBool func);
  static engine::GameObject* ShowTop(int textId, ButtonStyle style, ActionBool func);
  static engine::GameObject* Show(int textId, ButtonStyle buttonStyle, BackgroundStyle bgStyle, WindowLayerStyle layer,
                                  ActionBool func);
  static engine::GameObject* Show(int textId, ButtonStyle buttonStyle, BackgroundStyle bgStyle, WindowLayerStyle layer,
                                  ActionBool func, int yesId, int noId);
  // Fades out without answering.
  void DelayDestroy();

  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { Answer(false); }

 private:
  void OnYesClick(engine::PointerEventData&) { Answer(true); }
  void OnNoClick(engine::PointerEventData&) { Answer(false); }
  void Answer(bool yes);

  ActionBool mFinishedFunc;
  bool mClosing = false;
};

}  // namespace vh
