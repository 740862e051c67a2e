/*
 * The fixture opens a main window for scene 5 with the unlock flag set and installs no page
 * factory, so placeholders are what gets docked. The tests then dock pages and click dock buttons
 * by key, and read the outcome from the current window, its canvas group and the number of log
 * lines. Pages made by the tests write to one static list, which the constructor empties before it
 * builds the window.
 */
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
    // A page handed a window other than the live instance writes ":Initial?", so a wrong argument
    // shows as a different entry.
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
    // The parents for pages and list are set before OnCreated, because opening already docks the
    // pages under ShowWindow.
    window->ShowWindow = engine::GameObject::CreateUI("Pages", object);
    window->SceneList = engine::GameObject::CreateUI("List", object);
    window->OnCreated({5, true});
  }
  engine::GameObject* Page(const std::string& name) {
    engine::GameObject* page = engine::GameObject::CreateUI(name);
    // Both components are needed: a page with only the canvas group is refused, as the "Bare" page
    // shows.
    page->AddComponent<engine::CanvasGroup>();
    page->AddComponent<JournalPage>();
    return page;
  }
  static float Alpha(engine::GameObject* page) { return page->GetComponent<engine::CanvasGroup>()->alpha(); }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  vh::MainWindow* window = nullptr;
};

TEST_F(MainWindowDockTest, WithoutThePageTemplatesFivePlaceholdersDockAndTheStartPageShows) {
  EXPECT_EQ(vh::MainWindow::Instance(), window);
  EXPECT_EQ(window->SceneId(), 5);
  EXPECT_TRUE(window->UseUnlock());
  ASSERT_NE(window->GetCurrWindow(), nullptr);
  // Scene 5 starts on the page keyed Button4, so its placeholder is current before any click.
  EXPECT_EQ(window->GetCurrWindow()->name(), "PlaceholderButton4");
  EXPECT_EQ(window->ShowWindow->transform()->childCount(), 5);
  EXPECT_EQ(log.Count("MainWindow: HomeWindow of ui_home is not in the game; a placeholder docks as Button3"), 1);
  window->OnDockClick("Button1");
  EXPECT_EQ(window->GetCurrWindow()->name(), "PlaceholderButton1");
  EXPECT_EQ(window->GetCurrWindow()->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
}

// Button6 lacks the page contract, Button1 is already taken by a placeholder and Button7 gets
// null; each is refused with the same kind of log line.
TEST_F(MainWindowDockTest, APageWithoutCanvasGroupOrPageContractOrWithATakenKeyIsRefused) {
  engine::GameObject* bare = engine::GameObject::CreateUI("Bare");
  bare->AddComponent<engine::CanvasGroup>();
  EXPECT_FALSE(window->AddMainWinItem("Button6", bare));
  EXPECT_FALSE(window->AddMainWinItem("Button1", Page("Other")));
  EXPECT_FALSE(window->AddMainWinItem("Button7", nullptr));
  EXPECT_TRUE(window->AddMainWinItem("Extra", Page("Extra")));
  window->OnDockClick("Extra");  // docked, but no dock button has that key
  window->OnDockClick("Button8");
  // Clicks on keys that cannot be shown leave the start page current.
  EXPECT_EQ(window->GetCurrWindow()->name(), "PlaceholderButton4");
  EXPECT_EQ(log.Count("MainWindow: page Button6 cannot be docked."), 1);
  EXPECT_EQ(log.Count("MainWindow: page Button1 cannot be docked."), 1);
  EXPECT_EQ(log.Count("MainWindow: page Button7 cannot be docked."), 1);
  EXPECT_EQ(log.Count("MainWindow: no page Extra"), 1);
  EXPECT_EQ(log.Count("MainWindow: no page Button8"), 1);
}

}  // namespace
