#include "player/shop/ShopRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/shop/PayWindow.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {

void RegisterShopComponents(engine::Registry& registry) {
  using engine::Field;
  RegisterWindow<PayWindow>(registry, "PayWindow",
                            {Field("TipText", &PayWindow::TipText), Field("TweenAlpha", &PayWindow::TweenAlpha),
                             Field("DelayShowTime", &PayWindow::DelayShowTime)});
}

}  // namespace vh
