/*
 * Builds an empty page that can be docked like a real one.
 */
#include "shell/mainwindow/PlaceholderPage.h"

#include <string>

#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace vh {

engine::GameObject* PlaceholderPage::Create(const std::string& key, engine::GameObject* parent) {
  engine::GameObject* page = engine::GameObject::CreateUI("Placeholder" + key, parent);
  // AddMainWinItem refuses a page that lacks a canvas group or an IMainWinItem.
  page->AddComponent<engine::CanvasGroup>();
  page->AddComponent<PlaceholderPage>();
  return page;
}

}  // namespace vh
