/*
 * Makes the tip window known to the registry under its window name, binding two field names to the
 * members they fill.
 */
#include "home/tips/TipsRegistration.h"

#include "home/tips/HomeTipsWindow.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {

void RegisterHomeTipsComponents(engine::Registry& registry) {
  using engine::Field;
  RegisterWindow<HomeTipsWindow>(registry, HomeTipsWindow::kWindowName,
                                 {Field("Text", &HomeTipsWindow::Text), Field("TipsTextId", &HomeTipsWindow::TipsTextId)});
}

}  // namespace vh
