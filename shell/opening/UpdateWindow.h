#pragma once
// The update notice the opening windows show when the remote configuration asks for a new
// version. Forced: it cannot be closed by a tap. Its button opens the update link, or the
// app's store page when there is none or the link is not a web address; it stays open.
#include <string>

#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class UpdateWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "UpdateWindow";
  static constexpr int kOptionalTextId = 1157;
  static constexpr int kForcedTextId = 1159;

  engine::Ref<LanguageTextBox> Content;
  engine::Ref<DynamicEventGameObject> Button;
  engine::Ref<DynamicEventGameObject> Background;
  engine::Ref<DynamicEventGameObject> CloseButton;
  // The app's store pages: settings of the window's template.
  std::string AndroidUrl;
  std::string IosUrl;

  // [bool forced, string update link]
  bool OnCreated(const WindowParams& param) override;
  // What the update button opens.
  std::string UpdateLink() const;

 private:
  void OnButtonClick(engine::PointerEventData&);
  void OnCloseClick(engine::PointerEventData&);

  std::string mUrl;
};

}  // namespace vh
