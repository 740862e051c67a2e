/*
 * Raises log lines by hand and checks how the log window collects, formats and shows them. A line
 * travels from RaiseLogReceived straight to the open window, which adds it to a bounded list and
 * to its text, so most checks need no frame in between. The tests also cover the window's place
 * among its siblings, lines from another thread and lines raised after the close.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/log/Debug.h"
#include "tests/ui/servicewindows/ServiceWindowFixture.h"
#include "ui/servicewindows/LogWindow.h"

namespace {

using vh::LogWindow;

class LogWindowTest : public vhtest::ServiceWindowFixture {
 protected:
  LogWindow* Open() {
    engine::GameObject* object = LogWindow::Show();
    EXPECT_NE(object, nullptr);
    return object ? object->GetComponent<LogWindow>() : nullptr;
  }
  // A window without its text gives a marker string, so a comparison fails with a readable message
  // instead of dereferencing null.
  static std::string Shown(LogWindow* window) { return window->LogText ? window->LogText->text() : "<no text>"; }
};

TEST_F(LogWindowTest, OpensOnTheTopStackAndShowsEachDeliveredLineInItsForm) {
  LogWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->WindowStack(), windows->TopWindowStack());
  EXPECT_EQ(window->GroupName(), "ui_global");

  // The stack text appears for errors and exceptions but not for plain logs, so the word ignored
  // is missing below. A message that already carries the <VesperHollow> prefix doesn't get a
  // second one.
  engine::Debug::RaiseLogReceived("plain", "ignored", engine::LogType::Log);
  engine::Debug::RaiseLogReceived("<VesperHollow> careful", "", engine::LogType::Warning);
  engine::Debug::RaiseLogReceived("broken", "at Frame()", engine::LogType::Error);
  engine::Debug::RaiseLogReceived("thrown", "at Load()", engine::LogType::Exception);
  EXPECT_EQ(Shown(window),
            "<Log>:<VesperHollow> plain\n"
            "<Warning>:<VesperHollow> careful\n"
            "[Error]:<VesperHollow> broken\nat Frame()\n"
            "[Exception]:<VesperHollow> thrown\nat Load()\n");
}

TEST_F(LogWindowTest, KeepsTheLatestMaxLogCountLines) {
  LogWindow* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->MaxLogCount, 50);
  for (int i = 1; i <= 51; ++i) engine::Debug::RaiseLogReceived("line " + std::to_string(i), "", engine::LogType::Log);
  ASSERT_EQ(window->Lines().size(), 50u);
  EXPECT_EQ(window->Lines().front(), "<Log>:<VesperHollow> line 2\n");
  EXPECT_EQ(window->Lines().back(), "<Log>:<VesperHollow> line 51\n");
}

TEST_F(LogWindowTest, StaysDrawnAboveWindowsOpenedLaterAndAboveThoseThatCoverIt) {
  LogWindow* window = Open();
  ASSERT_NE(window, nullptr);
  vh::WindowStack* top = windows->TopWindowStack();
  engine::GameObject* box = top->CreateWindow("YesNoMsgBox", "global", {0, 0});
  ASSERT_NE(box, nullptr);
  // Covered by the box: moved back above it.
  EXPECT_EQ(window->transform()->GetSiblingIndex(), static_cast<int>(window->transform()->parent()->childCount()) - 1);
  // Puts the box on top by hand, with no window being opened; this time the next delivered line
  // moves the log window back to the last sibling index, childCount - 1, where it is drawn last.
  box->transform()->SetAsLastSibling();
  engine::Debug::RaiseLogReceived("again", "", engine::LogType::Log);
  EXPECT_EQ(window->transform()->GetSiblingIndex(), static_cast<int>(window->transform()->parent()->childCount()) - 1);
}

TEST_F(LogWindowTest, LinesFromOtherThreadsAndAfterTheCloseAreNotShown) {
  LogWindow* window = Open();
  ASSERT_NE(window, nullptr);
  // The join ends the thread before the list is read, so the empty result isn't just a line that
  // arrived late.
  std::thread([] { engine::Debug::RaiseLogReceived("elsewhere", "", engine::LogType::Log); }).join();
  EXPECT_TRUE(window->Lines().empty());

  BackKey();
  EXPECT_TRUE(windows->TopWindowStack()->Stack().empty());
  // A closed console no longer listens: nothing reaches the destroyed window.
  engine::Debug::RaiseLogReceived("after", "", engine::LogType::Log);
  world.game.Step();
}

}  // namespace
