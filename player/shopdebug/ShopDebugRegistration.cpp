/*
 * Registers the debug components and plugs the test controls into shop pages. Installing only sets
 * a provider: the controls' asset group is loaded when a page is made, and their template is then
 * created under that page.
 */
#include "player/shopdebug/ShopDebugRegistration.h"

#include "core/resources/ResourceManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/reflect/Registry.h"
#include "player/shop/GlobalNewShopWindow.h"
#include "player/shop/IShopPageExtras.h"
#include "player/shopdebug/ShopTestControls.h"
#include "player/shopdebug/TestSubcribeWindow.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {
namespace {

constexpr const char* kDebugGroup = "ui_testsubscribe";

class ShopTestControlsExtras final : public IShopPageExtras {
 public:
  void OnShopPageCreated(GlobalNewShopWindow& page) override {
    ResourceManager* resources = ResourceManager::GetSingleton();
    // The group is loaded only if it is not loaded yet. If that fails, the page simply goes
    // without the controls.
    if (!resources || (!resources->AsssetBundleLoaded(kDebugGroup) && !resources->LoadAssetBundle(kDebugGroup))) return;
    WindowBase::CreateUI(ShopTestControls::kTemplateName, page.gameObject(), kDebugGroup);
  }
};

}  // namespace

void RegisterShopDebugComponents(engine::Registry& registry) {
  using engine::Field;
  // The same constant names the template in OnShopPageCreated, which keeps the two in step.
  registry.Register<ShopTestControls>(ShopTestControls::kTemplateName,
                                      {Field("UnlockAll", &ShopTestControls::UnlockAll),
                                       Field("FullSteamina", &ShopTestControls::FullSteamina),
                                       Field("ResetAll", &ShopTestControls::ResetAll),
                                       Field("TestSubscript", &ShopTestControls::TestSubscript)});
  RegisterWindow<TestSubcribeWindow>(registry, "TestSubcribeWindow", {Field("TestScribeText", &TestSubcribeWindow::TestScribeText)});
  registry.Register<TestSubcribeClickBuy>("TestSubcribeClickBuy", {});
  registry.Register<TestSubcribeClickShow>("TestSubcribeClickShow", {});
}

void InstallShopDebugTools() {
  // Static because the installed function hands out its address long after this call has returned.
  static ShopTestControlsExtras extras;
  ServiceProvider<IShopPageExtras>::Install([] { return static_cast<IShopPageExtras*>(&extras); });
}

}  // namespace vh
