// The announcement entry against a scripted web server: the default address, the overview,
// the detail through the mailbox, one fetch per process, missing parts and late fetches.
#include <gtest/gtest.h>

#include "core/net/HttpManager.h"
#include "platform/device/Application.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "player/mail/AnnouncementItem.h"
#include "player/mail/MailBox.h"
#include "player/mail/MailWindow.h"
#include "tests/support/net/ScriptedTransport.h"
#include "tests/support/playerwindows/PlayerWindowWorld.h"

namespace {

using vhtest::PlayerWindowWorld;
using vhtest::ScriptedReply;

// The two language blocks hold different texts, so a lookup in the wrong block would show T or C
// instead of the English lines.
constexpr const char* kDocument = R"(<Announcement>
  <English><Overview><Title>Lantern week</Title><Content>Brighter hollows all week.</Content></Overview>
    <Detail><Content>Every lantern found this week gives twice the gold.</Content></Detail></English>
  <ChineseSimplified><Overview><Title>T</Title><Content>C</Content></Overview></ChineseSimplified>
</Announcement>)";

// Runs the mail window on a scripted transport. The mailbox and the announcement item keep state
// that outlives a window, so both are reset before and after a test; otherwise a document fetched
// by one test would satisfy the next without a request.
class AnnouncementTest : public ::testing::Test {
 protected:
  AnnouncementTest() {
    vh::MailBox::Reset();
    vh::AnnouncementItem::Reset();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    transport = vhtest::ScriptedTransport::Install();
    engine::GameObject::Create("Http")->AddComponent<vh::HttpManager>();
  }
  ~AnnouncementTest() override {
    vh::MailBox::Reset();
    vh::AnnouncementItem::Reset();
    // Takes the scripted transport out again, so its leftover replies cannot answer a later test.
    engine::IWebTransport::Install(nullptr);
  }
  // Gives null when the window does not open or lacks its component, so callers assert on the
  // result before using it.
  vh::MailWindow* OpenMail() {
    engine::GameObject* window = world.Open(vh::MailWindow::kWindowName, vh::MailWindow::kUIGroup);
    return window ? window->GetComponent<vh::MailWindow>() : nullptr;
  }

  PlayerWindowWorld world;
  std::shared_ptr<vhtest::ScriptedTransport> transport;
};

TEST_F(AnnouncementTest, TheOverviewAndTheDetailComeFromTheDocumentAtTheDefaultAddress) {
  transport->ScriptUrl("/announcement/", ScriptedReply{1, 200, kDocument});
  vh::MailWindow* window = OpenMail();
  ASSERT_NE(window, nullptr);
  vh::AnnouncementItem* item = window->announcement();
  ASSERT_NE(item, nullptr);
  // Checked before the frames below are stepped, while the reply is still outstanding; the icon
  // must be gone once the texts are in.
  EXPECT_TRUE(item->WaitIcon->activeSelf());
  world.game().StepFrames(5);
  ASSERT_EQ(transport->sent().size(), 1u);
  EXPECT_EQ(item->TitleText->text(), "Lantern week");
  EXPECT_EQ(item->ContentText->text(), "Brighter hollows all week.");
  EXPECT_FALSE(item->WaitIcon->activeSelf());

  world.Tap(item->gameObject());
  ASSERT_NE(window->currentDetail(), nullptr);
  auto* detail = window->currentDetail()->GetComponent<vh::AnnouncementItemDetail>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->ContentText->text(), "Every lantern found this week gives twice the gold.");

  // A new mailbox shows the fetched document without asking again.
  engine::Destroy(window->gameObject());
  world.game().Step();
  window = OpenMail();
  ASSERT_NE(window, nullptr);
  // No frames are stepped after the reopening, so the title has to come from the document already
  // kept, and the request count stays at one.
  EXPECT_EQ(window->announcement()->TitleText->text(), "Lantern week");
  EXPECT_EQ(transport->sent().size(), 1u);
}

// Two replies are queued for the same address: the first fails with status 500, and the retry gets
// a document that has a title but neither an overview content nor a detail.
TEST_F(AnnouncementTest, AMissingPartShowsAnEmptyTextAndALateFetchChangesNothing) {
  transport->ScriptUrl("/announcement/", ScriptedReply{1, 500, ""});
  transport->ScriptUrl("/announcement/", ScriptedReply{1, 200, "<A><English><Overview><Title>Only a title</Title></Overview></English></A>"});
  vh::MailWindow* window = OpenMail();
  ASSERT_NE(window, nullptr);
  world.game().StepFrames(5);
  EXPECT_EQ(world.log().Count("Failed to announcement load: "), 1);
  engine::Destroy(window->gameObject());
  // Six seconds with no window open give the fetch time to wait and ask a second time.
  world.game().StepSeconds(6.0);
  EXPECT_EQ(transport->sent().size(), 2u) << "the fetch goes on after the window closed";

  window = OpenMail();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->announcement()->TitleText->text(), "Only a title");
  EXPECT_EQ(window->announcement()->ContentText->text(), "");
  EXPECT_TRUE(world.log().Contains("Announcement: no Overview/Content for English"));
  // The detail still opens when its element is missing; it shows an empty text and the gap is
  // logged with the path and the language.
  world.Tap(window->announcement()->gameObject());
  ASSERT_NE(window->currentDetail(), nullptr);
  EXPECT_EQ(window->currentDetail()->GetComponent<vh::AnnouncementItemDetail>()->ContentText->text(), "");
  EXPECT_TRUE(world.log().Contains("Announcement: no Detail/Content for English"));
}

}  // namespace
