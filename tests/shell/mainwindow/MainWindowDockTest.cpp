#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/mainwindow/MainWindow.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "ui/windows/IMainWinItem.h"

namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// A page that writes each call it gets as "<page>:<call>".
class JournalPage : public engine::Component, public vh::IMainWinItem {
 public:
  void Initial(vh::WindowBase* mainWindow) override {
    Journal().push_back(gameObject()->name() + (mainWindow == vh::MainWindow::Instance() ? ":Initial" : ":Initial?"));
  }
  void OnMainWinItemShow() override { Journal().push_back(gameObject()->name() + ":Show"); }
  void OnMainWinItemHide() override { Journal().push_back(gameObject()->name() + ":Hide"); }
  void ItemRelease() override { Journal().push_back(gameObject()->name() + ":Release"); }
};

class MainWindowDockTest : public ::testing::Test {
 protected:
  MainWindowDockTest() {
    Journal().clear();
    engine::GameObject* object = engine::GameObject::CreateUI("MainWindow");
    window = object->AddComponent<vh::MainWindow>();
    window->ShowWindow = engine::GameObject::CreateUI("Pages", object);
    window->SceneList = engine::GameObject::CreateUI("List", object);
    window->OnCreated({5, true});
  }
  engine::GameObject* Page(const std::string& name) {
    engine::GameObject* page = engine::GameObject::CreateUI(name);
    page->AddComponent<engine::CanvasGroup>();
    page->AddComponent<JournalPage>();
    return page;
  }
  static float Alpha(engine::GameObject* page) { return page->GetComponent<engine::CanvasGroup>()->alpha(); }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  vh::MainWindow* window = nullptr;
};

TEST_F(MainWindowDockTest, DockedPagesStartHiddenShowOneAtATimeAndAreReleasedInDockingOrder) {
  EXPECT_EQ(vh::MainWindow::Instance(), window);
  EXPECT_EQ(window->SceneId(), 5);
  EXPECT_TRUE(window->UseUnlock());
  engine::GameObject* shop = Page("Shop");
  engine::GameObject* selector = Page("Selector");
  ASSERT_TRUE(window->AddMainWinItem("Button1", shop));
  ASSERT_TRUE(window->AddMainWinItem("Button2", selector));
  EXPECT_EQ(shop->transform()->parent(), window->ShowWindow->transform());
  EXPECT_EQ(Alpha(shop), 0.0f);
  EXPECT_EQ(window->GetCurrWindow(), nullptr);

  window->OnDockClick("Button2");
  window->OnDockClick("Button2");  // already shown: no second show
  EXPECT_EQ(window->GetCurrWindow(), selector);
  EXPECT_EQ(Alpha(selector), 1.0f);
  EXPECT_TRUE(selector->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
  window->OnDockClick("Button1");
  EXPECT_EQ(Alpha(selector), 0.0f);
  EXPECT_FALSE(selector->GetComponent<engine::CanvasGroup>()->interactable());
  window->OnClosed();

  EXPECT_EQ(Journal(), (std::vector<std::string>{"Shop:Initial", "Shop:Hide", "Selector:Initial", "Selector:Hide",
                                                  "Selector:Show", "Selector:Hide", "Shop:Show", "Shop:Release",
                                                  "Selector:Release"}));
}

TEST_F(MainWindowDockTest, APageWithoutCanvasGroupOrPageContractOrWithATakenKeyIsRefused) {
  engine::GameObject* bare = engine::GameObject::CreateUI("Bare");
  bare->AddComponent<engine::CanvasGroup>();
  ASSERT_TRUE(window->AddMainWinItem("Button1", Page("Shop")));
  EXPECT_FALSE(window->AddMainWinItem("Button2", bare));
  EXPECT_FALSE(window->AddMainWinItem("Button1", Page("Other")));
  EXPECT_FALSE(window->AddMainWinItem("Button3", nullptr));
  window->OnDockClick("Button5");
  EXPECT_EQ(window->GetCurrWindow(), nullptr);
  EXPECT_EQ(log.Count("MainWindow: page Button2 cannot be docked."), 1);
  EXPECT_EQ(log.Count("MainWindow: no page Button5"), 1);
}

}  // namespace
