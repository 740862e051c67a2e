#pragma once
// The mascot's speech box: a tap on its background (after 1 s of game time) or the back key
// calls its callback and closes it at once; a close by other means calls nothing.
#include <string>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class WumiMsgBox : public WindowBase {
 public:
  static constexpr const char* kWindowName = "WumiMsgBox";

  engine::Ref<LanguageTextBox> Text;
  engine::Ref<DynamicEventGameObject> Background;

  static engine::GameObject* Show(int textId, Action finishFunc = {}, const std::vector<std::string>* args = nullptr);
  static engine::GameObject* ShowTop(int textId, Action finishFunc = {}, const std::vector<std::string>* args = nullptr);

  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { Finish(); }

 private:
  engine::Task AcceptTapsLater();
  void OnBackgroundClick(engine::PointerEventData&) { Finish(); }
  void Finish();

  Action mFinishFunc;
  bool mFinished = false;
};

}  // namespace vh
