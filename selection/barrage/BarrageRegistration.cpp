/*
 * Registers the comment manager, its window and the single flying item under the names used to
 * create them, with the members exposed as fields.
 */
#include "selection/barrage/BarrageRegistration.h"

#include "platform/reflect/Registry.h"
#include "selection/barrage/BarrageItem.h"
#include "selection/barrage/BarrageManager.h"
#include "selection/barrage/BarrageWindow.h"

namespace vh {

void RegisterBarrageComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<BarrageManager>("BarrageManager", {});
  // The two WindowBase members are listed by hand here, so another base field would need its own
  // entry.
  registry.Register<BarrageWindow>("BarrageWindow", {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow),
                                                     Field("IsHUD", &WindowBase::IsHUD),
                                                     Field("BarrageRails", &BarrageWindow::BarrageRails),
                                                     Field("TestButton", &BarrageWindow::TestButton)});
  registry.Register<BarrageItem>("BarrageItem", {Field("Text", &BarrageItem::Text)});
}

}  // namespace vh
