// The main window's mail entry: its first child, the dot, shows after the mail window closes
// whether mail waits on the game server, the mailbox just read or a letter come while it was open.
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "player/mail/MailItem.h"
#include "player/mail/MailWindow.h"
#include "shell/mainwindow/MainWindow.h"
#include "tests/player/mail/MailWorld.h"
#include "tests/support/ui/Tap.h"

namespace {

using mailtest::MailWorld;

class MainWindowMailTest : public ::testing::Test {
 protected:
  MainWindowMailTest() {
    engine::GameObject* object = engine::GameObject::CreateUI("MainWindow");
    window = object->AddComponent<vh::MainWindow>();
    window->ShowWindow = engine::GameObject::CreateUI("Pages", object);
    window->Mail = engine::GameObject::CreateUI("Mail", object);
    dot = engine::GameObject::CreateUI("Dot", window->Mail.get());
    window->OnCreated({0, false});
  }
  ~MainWindowMailTest() override {
    if (window) engine::DestroyImmediate(window->gameObject());
  }

  // A tap on the mail entry; the mail window that it opened, once its list of `letters` is shown.
  vh::MailWindow* OpenMail(std::size_t letters) {
    vhtest::Click(window->Mail.get());
    w.RunUntil([] { return false; }, 0.1);
    engine::GameObject* opened = w.world.Window(vh::MailWindow::kWindowName);
    EXPECT_NE(opened, nullptr) << "the entry opens the mail window";
    if (!opened) return nullptr;
    auto* mail = opened->GetComponent<vh::MailWindow>();
    EXPECT_TRUE(w.RunUntil([&] { return Rows(mail) == letters; })) << "the list is shown";
    return mail;
  }
  // Closes the mail window; true once the dot shows `waiting` (within the wait's ten seconds).
  bool CloseMailUntilTheDotShows(bool waiting) {
    const int asked = w.server.Count("GetMailStateReq");
    w.world.BackKey();
    EXPECT_EQ(w.world.Window(vh::MailWindow::kWindowName), nullptr) << "the back key closes the mail window";
    EXPECT_TRUE(w.RunUntil([&] { return w.server.Count("GetMailStateReq") > asked; })) << "the state is asked";
    return w.RunUntil([&] { return dot->activeSelf() == waiting; });
  }
  static std::size_t Rows(vh::MailWindow* mail) {
    std::size_t rows = 0;
    for (const auto& child : mail->Table->children()) rows += child->GetComponent<vh::MailItem>() ? 1 : 0;
    return rows;
  }

  MailWorld w;
  vh::MainWindow* window = nullptr;
  engine::GameObject* dot = nullptr;
};

TEST_F(MainWindowMailTest, TheDotGoesOutOnceTheMailIsReadAndLightsForALetterThatCameWhileOpen) {
  w.server.AddMail(mailtest::kAccount, MailWorld::Mail(1, 5));
  dot->SetActive(true);
  ASSERT_NE(OpenMail(1), nullptr);
  EXPECT_TRUE(CloseMailUntilTheDotShows(false)) << "every letter was listed: nothing waits";

  ASSERT_NE(OpenMail(1), nullptr);
  w.server.AddMail(mailtest::kAccount, MailWorld::Mail(2, 9));
  EXPECT_TRUE(CloseMailUntilTheDotShows(true)) << "a letter newer than the list shown waits";
}

TEST_F(MainWindowMailTest, AMainWindowGoneWhileTheMailWindowIsOpenAsksNothing) {
  ASSERT_NE(OpenMail(0), nullptr);
  engine::DestroyImmediate(window->gameObject());
  window = nullptr;
  const int asked = w.server.Count("GetMailStateReq");
  w.world.BackKey();
  w.RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(w.server.Count("GetMailStateReq"), asked) << "no state is asked for a main window that is gone";
}

}  // namespace
