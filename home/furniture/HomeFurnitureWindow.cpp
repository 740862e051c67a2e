/*
 * Builds the furniture list once, at creation, from the marks under the current home scene.
 * OnCreated collects the marks, makes a row for each usable one, then sorts the rows and puts
 * their objects in the same order. Later changes to a mark do not reach the open list.
 */
#include "home/furniture/HomeFurnitureWindow.h"

#include <algorithm>

#include "home/scene/HomeManager.h"
#include "home/scene/HomeScene.h"
#include "platform/object/World.h"
#include "player/data/HomeMarkData.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

bool HomeFurnitureWindow::OnCreated(const WindowParams&) {
  if (engine::GameObject* close = CloseButton.get()) {
    engine::Ref<HomeFurnitureWindow> self(this);
    DynamicEventGameObject::Get(close)->Click.Add([self](engine::PointerEventData&) {
      if (self) self->OnClose();
    });
  }
  const HomeManager* manager = HomeManager::GetSingleton();
  const HomeScene* scene = manager ? manager->CurrentScene() : nullptr;
  // Without a scene the window still opens, empty, and its close button already works.
  if (!scene) return true;
  for (HomeMark* mark : scene->gameObject()->GetComponentsInChildren<HomeMark>(false)) mHomeMarkGroup.emplace_back(mark);
  for (const engine::Ref<HomeMark>& ref : mHomeMarkGroup) {
    const HomeMark* mark = ref.get();
    // A mark without template items is no furniture place here, and front() below needs at least
    // one.
    if (!mark || mark->TemplateItems.empty()) continue;
    const HomeMarkData* data = mark->MarkData();
    // A mark without data counts as locked.
    const auto state = data ? mark->GetMarkState() : HomeMarkPlace::MarkLockState::Lock;
    // Only a Custom place with data shows its stored item; the others show their first template
    // item.
    const std::uint32_t itemId =
        data && state == HomeMarkPlace::MarkLockState::Custom ? data->uintVal1 : mark->TemplateItems.front();
    engine::GameObject* object = CreateUI(HomeFurnitureItem::kTemplateName, Grid.get());
    auto* item = object ? object->GetComponent<HomeFurnitureItem>() : nullptr;
    if (!item) continue;
    item->Initial(itemId, static_cast<int>(state));
    mItems.emplace_back(item);
  }
  // The stable sort keeps rows with equal item ids in mark order.
  std::stable_sort(mItems.begin(), mItems.end(),
                   [](const engine::Ref<HomeFurnitureItem>& a, const engine::Ref<HomeFurnitureItem>& b) {
                     return a->ItemId() < b->ItemId();
                   });
  for (std::size_t i = 0; i < mItems.size(); ++i) mItems[i]->transform()->SetSiblingIndex(static_cast<int>(i));
  return true;
}

void HomeFurnitureWindow::OnClose() { engine::Destroy(gameObject()); }

}  // namespace vh
