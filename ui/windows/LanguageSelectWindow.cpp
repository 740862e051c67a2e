/*
 * Binds one handler to the language buttons and tells them apart by the name of the pressed
 * object. That name is compared with the engine's name of the current language, stored in the
 * preferences and passed to ChangeLanguage, so renaming a button object changes what it selects.
 */
#include "ui/windows/LanguageSelectWindow.h"

#include "platform/device/PlayerPrefs.h"
#include "platform/object/World.h"
#include "ui/text/LanguageText.h"

namespace vh {

bool LanguageSelectWindow::OnCreated(const WindowParams&) {
  for (const auto& button : LangButtons)
    if (DynamicEventGameObject* b = button.get())
      b->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &LanguageSelectWindow::LangButton_Click));
  return true;
}

void LanguageSelectWindow::LangButton_Click(engine::PointerEventData& eventData) {
  engine::GameObject* pressed = eventData.pointerPress.get();
  LanguageText* language = LanguageText::GetSingleton();
  // With no pressed object or no language singleton the click is dropped before anything is
  // stored.
  if (!pressed || !language) return;
  const std::string& name = pressed->name();
  if (engine::SystemLanguageName(language->CurrentLanguage()) == name) return;
  engine::PlayerPrefs::SetString(LanguageText::SystemLanguageSetName, name);
  engine::PlayerPrefs::Save();
  language->ChangeLanguage(name);
}

void LanguageSelectWindow::OnCloseClick() { engine::Destroy(gameObject()); }

}  // namespace vh
