/*
 * Shows the update notice and opens the update link on a tap. OnCreated takes the forced flag and
 * the link from the window parameters and decides whether the notice can be closed. The button
 * handler asks UpdateLink for the address and leaves the window open.
 */
#include "shell/opening/UpdateWindow.h"

#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"

namespace vh {

bool UpdateWindow::OnCreated(const WindowParams& param) {
  const bool* forced = ParamAt<bool>(param, 0);
  const std::string* url = ParamAt<std::string>(param, 1);
  // A missing parameter counts as an optional update.
  const bool isForced = forced && *forced;
  mUrl = url ? *url : std::string();
  if (LanguageTextBox* content = Content.get()) content->SetTextId(isForced ? kForcedTextId : kOptionalTextId);
  if (DynamicEventGameObject* close = CloseButton.get()) {
    close->gameObject()->SetActive(!isForced);
    // A forced notice gets no close handler, here or on the background, so no tap dismisses it.
    if (!isForced) close->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &UpdateWindow::OnCloseClick));
  }
  if (DynamicEventGameObject* background = Background.get(); background && !isForced)
    background->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &UpdateWindow::OnCloseClick));
  if (DynamicEventGameObject* button = Button.get())
    button->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &UpdateWindow::OnButtonClick));
  return true;
}

std::string UpdateWindow::UpdateLink() const {
  // The configured link is used only if the application accepts it as openable; otherwise the
  // template's address is used, IosUrl on every platform but Android.
  if (!mUrl.empty() && engine::Application::IsOpenableUrl(mUrl)) return mUrl;
  if (!mUrl.empty()) engine::Debug::LogWarning("Update link refused, the store page opens instead: " + mUrl);
  return engine::Application::platform() == engine::RuntimePlatform::Android ? AndroidUrl : IosUrl;
}

void UpdateWindow::OnButtonClick(engine::PointerEventData&) { engine::Application::OpenURL(UpdateLink()); }

void UpdateWindow::OnCloseClick(engine::PointerEventData&) { engine::Destroy(gameObject()); }

}  // namespace vh
