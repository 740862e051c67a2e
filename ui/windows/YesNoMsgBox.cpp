/*
 * Opens a two-button question box and hands the answer to a callback. The static openers pack
 * their arguments into a positional array that OnCreated reads back by index, so both sides must
 * keep the same order: text id, button style, background style, callback, then the two optional
 * button text ids. Answer and DelayDestroy share mClosing, so whichever runs first starts the
 * fade-out and later calls to either do nothing.
 */
#include "ui/windows/YesNoMsgBox.h"

#include "platform/loop/TaskRunner.h"
#include "ui/windows/DialogOpener.h"
#include "ui/windows/WindowFade.h"

namespace vh {

namespace {
constexpr int kYesTextId = 1077;
constexpr int kNoTextId = 1078;
constexpr int kOkTextId = 1079;
constexpr int kCancelTextId = 1080;
// The custom ids sit at indices 4 and 5, so the array must hold six entries before they are read.
constexpr std::size_t kCustomTextsLength = 6;

DialogLayer LayerOf(YesNoMsgBox::WindowLayerStyle layer) {
  return layer == YesNoMsgBox::WindowLayerStyle::Top ? DialogLayer::Top : DialogLayer::Active;
}
}  // namespace

engine::GameObject* YesNoMsgBox::Show(int textId, ButtonStyle style, ActionBool func) {
  return OpenDialog(DialogLayer::Active, kWindowName, {textId, style, BackgroundStyle::Black, std::move(func)});
}

engine::GameObject* YesNoMsgBox::ShowTop(int textId, ButtonStyle style, ActionBool func) {
  return OpenDialog(DialogLayer::Top, kWindowName, {textId, style, BackgroundStyle::Black, std::move(func)});
}

engine::GameObject* YesNoMsgBox::Show(int textId, ButtonStyle buttonStyle, BackgroundStyle bgStyle,
                                      WindowLayerStyle layer, ActionBool func) {
  return OpenDialog(LayerOf(layer), kWindowName, {textId, buttonStyle, bgStyle, std::move(func)});
}

engine::GameObject* YesNoMsgBox::Show(int textId, ButtonStyle buttonStyle, BackgroundStyle bgStyle,
                                      WindowLayerStyle layer, ActionBool func, int yesId, int noId) {
  return OpenDialog(LayerOf(layer), kWindowName, {textId, buttonStyle, bgStyle, std::move(func), yesId, noId});
}

bool YesNoMsgBox::OnCreated(const WindowParams& param) {
  const int* textId = ParamAt<int>(param, 0);
  const std::optional<ButtonStyle> style = ParamEnumAt<ButtonStyle>(param, 1);
  // Text id and style are required: without either, creation fails before any text, callback or
  // click handler is set.
  if (!textId || !style) return false;
  if (LanguageTextBox* content = ContentText.get()) content->SetTextId(*textId);
  mFinishedFunc = ParamCallbackAt<ActionBool>(param, 3);
  int yesId = 0;
  int noId = 0;
  switch (*style) {
    case ButtonStyle::YesNo:
      yesId = kYesTextId;
      noId = kNoTextId;
      break;
    case ButtonStyle::OKCancel:
      yesId = kOkTextId;
      noId = kCancelTextId;
      break;
    case ButtonStyle::Customize:
      // Customize through an overload without ids sends four entries; 4 >= 6 fails, so both ids
      // stay 0.
      if (param.size() >= kCustomTextsLength) {
        const int* yes = ParamAt<int>(param, 4);
        const int* no = ParamAt<int>(param, 5);
        yesId = yes ? *yes : 0;
        noId = no ? *no : 0;
      }
      break;
  }
  // Zero keeps the template's own button texts.
  if (YesText && yesId != 0) YesText->SetTextId(yesId);
  if (NoText && noId != 0) NoText->SetTextId(noId);
  if (YesButton) YesButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &YesNoMsgBox::OnYesClick));
  if (NoButton) NoButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &YesNoMsgBox::OnNoClick));
  return true;
}

void YesNoMsgBox::Answer(bool yes) {
  if (mClosing) return;
  // Set before the callback runs, so a DelayDestroy call made inside it returns at once instead of
  // starting a second fade.
  mClosing = true;
  mFinishedFunc(yes);
  engine::StartCoroutine(this, FadeOutAndDestroy(this, TweenAlpha.get()));
}

void YesNoMsgBox::DelayDestroy() {
  if (mClosing) return;
  // Also blocks Answer from here on, so a tap during this fade cannot reach the callback.
  mClosing = true;
  engine::StartCoroutine(this, FadeOutAndDestroy(this, TweenAlpha.get()));
}

}  // namespace vh
