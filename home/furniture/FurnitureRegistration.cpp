/*
 * Registers the furniture list window and the row component it fills its grid with, each with the
 * references its code reads.
 */
#include "home/furniture/FurnitureRegistration.h"

#include "home/furniture/HomeFurnitureItem.h"
#include "home/furniture/HomeFurnitureWindow.h"
#include "platform/reflect/Registry.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {

void RegisterHomeFurnitureComponents(engine::Registry& registry) {
  using engine::Field;
  // This name equals HomeFurnitureItem::kTemplateName but is written out separately, so a change
  // to one must be made to the other.
  registry.Register<HomeFurnitureItem>(
      "HomeFurnitureItem", {Field("Icon", &HomeFurnitureItem::Icon), Field("StateImage", &HomeFurnitureItem::StateImage),
                            Field("State", &HomeFurnitureItem::State), Field("ItemName", &HomeFurnitureItem::ItemName),
                            Field("StateColor", &HomeFurnitureItem::StateColor)});
  RegisterWindow<HomeFurnitureWindow>(registry, HomeFurnitureWindow::kWindowName,
                                      {Field("Grid", &HomeFurnitureWindow::Grid),
                                       Field("CloseButton", &HomeFurnitureWindow::CloseButton)});
}

}  // namespace vh
