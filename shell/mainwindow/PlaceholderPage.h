#pragma once
// Docks in place of a page whose template is not in the game yet; it does nothing.
#include "platform/object/Component.h"
#include "ui/windows/IMainWinItem.h"

namespace engine {
class GameObject;
}

namespace vh {

class PlaceholderPage : public engine::Component, public IMainWinItem {
 public:
  // An empty full-size page with a canvas group, under parent.
  static engine::GameObject* Create(const std::string& key, engine::GameObject* parent);

  void Initial(WindowBase*) override {}
  void OnMainWinItemShow() override {}
  void OnMainWinItemHide() override {}
  void ItemRelease() override {}
};

}  // namespace vh
