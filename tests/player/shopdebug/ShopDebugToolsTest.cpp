// The shop's test controls and the subscription test panel: on a shop page only with the
// debug tools, and what each does.
#include <gtest/gtest.h>

#include <any>
#include <string_view>

#include "app/StartScene.h"
#include "core/switch/ServiceProvider.h"
#include "platform/object/GameObject.h"
#include "platform/reflect/Registry.h"
#include "player/data/PlayerData.h"
#include "player/shop/GlobalNewShopWindow.h"
#include "player/shop/IShopPageExtras.h"
#include "player/shopdebug/ShopDebugRegistration.h"
#include "player/shopdebug/ShopTestControls.h"
#include "player/shopdebug/TestSubcribeWindow.h"
#include "tests/player/shop/ShopWorld.h"
#include "ui/windows/IMainWinItem.h"
#include "ui/windows/WindowStack.h"

namespace {

// A page of the main window that has scene entries, as far as the refresh goes.
class RefreshRecorder : public engine::Component {
 public:
  int refreshes = 0;
  // Returns true for the refresh message only, so other messages count as not handled and leave
  // the counter alone.
  bool ReceiveMessage(std::string_view name, const std::any&) override {
    if (name != vh::kRefreshSceneStateMessage) return false;
    ++refreshes;
    return true;
  }
};

TEST(ShopDebugAbsentTest, TheGamesOwnRegistrationHasTheToolsOnlyWithTheSetting) {
  engine::Registry registry;
  // The provider is shared by the whole process. It is emptied first so that what Get returns
  // below can only come from this registration, and again at the end for the tests that follow.
  vh::ServiceProvider<vh::IShopPageExtras>::Uninstall();
  vh::app::RegisterGameComponents(registry);
#if VH_DEBUG_TOOLS
  // The setting is fixed when compiling, so one build checks one of the two outcomes.
  const bool withTools = true;
#else
  const bool withTools = false;
#endif
  for (const char* type : {"ShopTestControls", "TestSubcribeWindow", "TestSubcribeClickBuy", "TestSubcribeClickShow"}) {
    EXPECT_EQ(registry.FindComponent(type) != nullptr, withTools) << type;
  }
  EXPECT_EQ(vh::ServiceProvider<vh::IShopPageExtras>::Get() != nullptr, withTools);
  vh::ServiceProvider<vh::IShopPageExtras>::Uninstall();
}

class ShopDebugToolsTest : public ::testing::Test {
 protected:
  // The world member already exists when this body runs. That is early enough, because the tools
  // need to be in place only when OpenPage creates the shop page.
  ShopDebugToolsTest() {
    vh::RegisterShopDebugComponents(engine::Registry::Default());
    vh::InstallShopDebugTools();
  }
  ~ShopDebugToolsTest() override { vh::ServiceProvider<vh::IShopPageExtras>::Uninstall(); }
  // Gives null when the window was not created or carries no controls, so the callers assert the
  // result before using it.
  vh::ShopTestControls* OpenPage() {
    engine::GameObject* page = world.selection().active()->CreateWindow(vh::kShopPageTemplate, "shop", {});
    world.game().Step();
    return page ? page->GetComponentInChildren<vh::ShopTestControls>(true) : nullptr;
  }

  vhtest::ShopWorld world;
};

TEST_F(ShopDebugToolsTest, TheControlsFillTheStaminaUnlockEverythingAndStartANewRecord) {
  vh::ShopTestControls* controls = OpenPage();
  ASSERT_NE(controls, nullptr);
  world.record().stamina = 4.0f;
  controls->FullStamina_Click();
  EXPECT_FLOAT_EQ(world.record().stamina, 30.0f);
  controls->UnlockAllScene_Click();
  EXPECT_TRUE(world.record().unlockAll);
  world.record().gold = 900;
  controls->ResetAllPlayerData_Click();
  // The record is asked for again after the reset; no reference to it is kept across the click.
  EXPECT_EQ(world.record().gold, 0u);
  EXPECT_FALSE(world.record().unlockAll);
}

TEST_F(ShopDebugToolsTest, DockedInAWindowUnlockingAndResettingRefreshTheSceneEntriesBesideThePage) {
  vh::ShopTestControls* controls = OpenPage();
  ASSERT_NE(controls, nullptr);
  engine::GameObject* host = world.selection().active()->CreateWindow("EmptyWindow", "global", {});
  ASSERT_NE(host, nullptr);
  // Builds the place where the shop page will be docked: a Pages object that already holds another
  // page with the recorder on it.
  engine::GameObject* pages = engine::GameObject::CreateUI("Pages", host);
  auto* selector = engine::GameObject::CreateUI("SelectorPage", pages)->AddComponent<RefreshRecorder>();

  controls->UnlockAllScene_Click();
  EXPECT_EQ(selector->refreshes, 0) << "the page is not docked yet";
  // Climbs from the controls to the shop window and moves that whole window under Pages, which
  // makes it a sibling of the recorder's page.
  controls->GetComponentInParent<vh::GlobalNewShopWindow>()->gameObject()->SetParent(pages);
  controls->UnlockAllScene_Click();
  EXPECT_EQ(selector->refreshes, 1);
  controls->ResetAllPlayerData_Click();
  // One refresh from the second unlock and one from the reset; the unlock before docking added
  // none.
  EXPECT_EQ(selector->refreshes, 2);
}

TEST_F(ShopDebugToolsTest, TheTestPurchaseBuysTheSubscriptionAndThePanelTellsTheRight) {
  vh::ShopTestControls* controls = OpenPage();
  ASSERT_NE(controls, nullptr);
  controls->TestSubscript_Click();
  EXPECT_EQ(world.store().bought, (std::vector<std::string>{"sub1pass"}));
  world.store().Deliver();
  EXPECT_TRUE(world.record().doubleExp);
  world.game().Step();
  EXPECT_NE(world.selection().Window("MsgBox"), nullptr) << "message box 1";
  // Goes through the real button, so the path from the tap to the panel is checked as well as the
  // panel.
  world.selection().Tap(vhtest::SelectionWorld::Child(world.selection().Window(vh::kShopPageTemplate), "ShopTestControls(Clone)/SubscribeShow"));
  engine::GameObject* window = world.selection().Window(vh::TestSubcribeWindow::kWindowName);
  ASSERT_NE(window, nullptr);
  // The panel reads the right that the delivery above has booked; without that purchase doubleExp
  // would not be set.
  EXPECT_EQ(window->GetComponent<vh::TestSubcribeWindow>()->TestScribeText->text(), "Double exp: True");
}

}  // namespace
