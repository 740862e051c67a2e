#pragma once
// Asks whether a scene's package may wait while another package downloads: yes keeps the
// running download, no (or the back key) gives up on it.
#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class StartBackendDownloadWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "StartBackendDownloadWindow";
  static constexpr const char* kUIGroup = "backenddownload";

  // Set on the template.
  engine::Ref<DynamicEventGameObject> YesButton;
  engine::Ref<DynamicEventGameObject> NoButton;

  // Opens on the active stack; null (logged) when it did not open.
  static engine::GameObject* Show(ActionBool callback);

  // Position 0: the answer's action.
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { Answer(false); }

 private:
  void OnYesClick(engine::PointerEventData&) { Answer(true); }
  void OnNoClick(engine::PointerEventData&) { Answer(false); }
  // Answers once: the window goes at the frame's end, so a second tap may come first.
  void Answer(bool yes);

  ActionBool mCallback;
  bool mAnswered = false;
};

}  // namespace vh
