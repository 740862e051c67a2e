/*
 * Binds the window's two controls on creation, either of which may be absent. Opening the store
 * does not close the window, which stays until the close control destroys its object.
 */
#include "shell/follow/RequestReviewWindow.h"

#include "platform/device/Application.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace vh {

bool RequestReviewWindow::OnCreated(const WindowParams&) {
  engine::Ref<RequestReviewWindow> self(this);
  if (GoToGooglePlayButton)
    GoToGooglePlayButton->Click.Add([self](engine::PointerEventData&) {
      if (RequestReviewWindow* window = self.get()) window->GoToGooglePlayButton_Click();
    });
  if (CloseButton)
    CloseButton->Click.Add([self](engine::PointerEventData&) {
      if (RequestReviewWindow* window = self.get()) engine::Destroy(window->gameObject());
    });
  return true;
}

void RequestReviewWindow::GoToGooglePlayButton_Click() { engine::Application::OpenURL(StoreUrl); }

}  // namespace vh
