#pragma once
// The review request: one control opens the game's store page, another closes the window; the
// back key does nothing.
#include <string>

#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class RequestReviewWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "RequestReviewWindow";
  static constexpr const char* kUIGroup = "requestreview";

  // Set in the window resource.
  engine::Ref<DynamicEventGameObject> GoToGooglePlayButton;
  engine::Ref<DynamicEventGameObject> CloseButton;
  std::string StoreUrl;

  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override {}
  void GoToGooglePlayButton_Click();
};

}  // namespace vh
