/*
 * Opens the shortage notice on the active window stack and closes it on a tap. Show packs the
 * reason into the window parameters, and OnCreated reads it back from index 0 to pick the title.
 */
#include "player/windows/NoEnoughWindow.h"

#include "platform/object/World.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

// Returns null when there is no window manager or no active stack.
engine::GameObject* NoEnoughWindow::Show(NoEnoughSth what) {
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  return stack ? stack->CreateWindow(kWindowName, kWindowGroup, WindowParams{what}) : nullptr;
}

bool NoEnoughWindow::OnCreated(const WindowParams& param) {
  const std::optional<NoEnoughSth> what = ParamEnumAt<NoEnoughSth>(param, 0);
  if (Background)
    Background->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &NoEnoughWindow::Background_Click));
  if (ClickArea)
    ClickArea->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &NoEnoughWindow::ClickArea_Click));
  // A missing parameter leaves the optional empty, which is unequal to Stamina, so the gold title
  // is shown.
  if (LanguageTextBox* title = TitleText.get())
    title->SetTextId(what == NoEnoughSth::Stamina ? StaminaNoEnoughTextId : GoldNoEnoughTextId);
  return true;
}

void NoEnoughWindow::Background_Click(engine::PointerEventData&) { Close(); }
void NoEnoughWindow::ClickArea_Click(engine::PointerEventData&) { Close(); }

void NoEnoughWindow::Close() { engine::Destroy(gameObject()); }

}  // namespace vh
