/*
 * Enters the tree component and its watering window in the registry, pairing each field name with
 * a member. The window goes through RegisterWindow under kWindowName, the same constant HomeTree
 * opens it by, so the two names cannot drift apart.
 */
#include "home/tree/TreeRegistration.h"

#include "home/tree/HomeTree.h"
#include "home/tree/HomeTreeWindow.h"
#include "platform/reflect/Registry.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {

void RegisterHomeTreeComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<HomeTree>("HomeTree", {Field("TreeImage", &HomeTree::TreeImage), Field("MarkImage", &HomeTree::MarkImage),
                                           Field("PackageId", &HomeTree::PackageId), Field("ImageUrl", &HomeTree::ImageUrl)});
  RegisterWindow<HomeTreeWindow>(registry, HomeTreeWindow::kWindowName,
                                 {Field("Btn_Wastering", &HomeTreeWindow::Btn_Wastering), Field("Btn_Text", &HomeTreeWindow::Btn_Text),
                                  Field("WasteringTimes", &HomeTreeWindow::WasteringTimes),
                                  Field("CloseButton", &HomeTreeWindow::CloseButton)});
}

}  // namespace vh
