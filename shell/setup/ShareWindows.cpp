/*
 * Wires the buttons of the two share windows to open configured addresses or to destroy the
 * window, using one shared helper that guards each click.
 */
#include "shell/setup/ShareWindows.h"

#include <functional>

#include "platform/device/Application.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace vh {
namespace {

// The actions capture a raw this, so the handler tests a Ref to the owner first and drops a click
// that comes after the window is gone. Unset controls are skipped.
void Bind(DynamicEventGameObject* control, engine::Component* owner, std::function<void()> action) {
  if (!control) return;
  engine::Ref<engine::Component> self(owner);
  control->Click.Add([self, action = std::move(action)](engine::PointerEventData&) {
    if (self) action();
  });
}

}  // namespace

bool FacebookShareWindow::OnCreated(const WindowParams&) {
  Bind(FacebookButton.get(), this, [this] { OnFacebookClick(); });
  Bind(InstagramButton.get(), this, [this] { OnInstagramClick(); });
  Bind(YoutubeButton.get(), this, [this] { OnYoutubeClick(); });
  Bind(CloseButton.get(), this, [this] { OnClose(); });
  return true;
}

// The address is read at click time, so it is the value the field holds then.
void FacebookShareWindow::OnFacebookClick() { engine::Application::OpenURL(FacebookUrl); }
void FacebookShareWindow::OnInstagramClick() { engine::Application::OpenURL(InstagramUrl); }
void FacebookShareWindow::OnYoutubeClick() { engine::Application::OpenURL(YoutubeUrl); }
void FacebookShareWindow::OnClose() { engine::Destroy(gameObject()); }

// Closing needs no method of its own here; the handler destroys the window directly.
bool YoutubeEventWindow::OnCreated(const WindowParams&) {
  Bind(GoButton.get(), this, [this] { OnGoYoutubeEvent(); });
  Bind(CloseButton.get(), this, [this] { engine::Destroy(gameObject()); });
  return true;
}

void YoutubeEventWindow::OnGoYoutubeEvent() { engine::Application::OpenURL(Url); }

}  // namespace vh
