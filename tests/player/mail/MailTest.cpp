// The mailbox against the loopback test server: the list, the detail, the claims and their
// errors, the state check and the retries.
#include <gtest/gtest.h>

#include <thread>

#include "platform/device/PlayerPrefs.h"
#include "platform/object/World.h"
#include "player/data/BagManager.h"
#include "player/data/PlayerData.h"
#include "player/mail/MailItem.h"
#include "player/mail/MailItemDetail.h"
#include "player/mail/MailWindow.h"
#include "tests/player/mail/MailWorld.h"

namespace {

using mailtest::MailWorld;
using vh::MailBox;

// The count is 64 bits wide so that a test can send a value such as 3000000000, which a signed
// 32-bit integer cannot hold.
nlohmann::json Attach(std::uint32_t item, std::int64_t count) { return {{"itemId", item}, {"count", count}}; }

// Six entries are two more than the four detail icons the claim test looks at, so they show
// whether booking depends on what is drawn.
nlohmann::json SixAttachments() {
  return {Attach(10000001, 120), Attach(10000002, 4), Attach(10000003, 2),
          Attach(10000005, 3),   Attach(10000006, 7), Attach(10002, 1)};
}

vh::MailWindow* Open(MailWorld& w) {
  engine::GameObject* window = w.world.Open(vh::MailWindow::kWindowName, vh::MailWindow::kUIGroup);
  return window ? window->GetComponent<vh::MailWindow>() : nullptr;
}

// Collects the mail rows in the table's child order, which is the order the sorting test compares.
// Children without a MailItem are skipped, so an empty result means that no mail has been listed
// yet.
std::vector<vh::MailItem*> Rows(vh::MailWindow* window) {
  std::vector<vh::MailItem*> rows;
  for (const auto& child : window->Table->children())
    if (auto* row = child->GetComponent<vh::MailItem>()) rows.push_back(row);
  return rows;
}

// Null while no detail is open, and also when the open detail is not that of a mail.
vh::MailItemDetail* Detail(vh::MailWindow* window) {
  return window->currentDetail() ? window->currentDetail()->GetComponent<vh::MailItemDetail>() : nullptr;
}

// A field is looked up as a text id when the sender is 0 and the field is a number. From sender 7
// the same "1234" stays as written, an unknown id gives the invalid-id text, and "Hello 12" is not
// taken for a number.
TEST(MailTextTest, SystemMailNumbersAreTextIds) {
  vhtest::PlayerWindowWorld world{mailtest::Tables()};
  struct Case {
    std::uint32_t sender;
    const char* field;
    const char* shown;
  };
  for (const Case& c : {Case{0, "1234", "A letter from the hollow"}, Case{7, "1234", "1234"},
                        Case{0, "999999", "Invalid TextId. /(ㄒoㄒ)/~~"}, Case{0, "Hello 12", "Hello 12"}, Case{0, "", ""}})
    EXPECT_EQ(vh::MailText(c.sender, c.field), c.shown) << c.sender << " " << c.field;
}

// Follows one mail from the list through the detail to the claim, then checks the record, the
// award popups, the server's copy and the two steps back out of the window.
TEST(MailTest, ASixAttachmentMailIsClaimedEndToEndAndEverythingIsBooked) {
  MailWorld w;
  w.server.AddMail(mailtest::kAccount, MailWorld::Mail(41, 100, SixAttachments(), 0, "1234"));
  vh::MailWindow* window = Open(w);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(w.RunUntil([&] { return !Rows(window).empty(); }));
  vh::MailItem* row = Rows(window).at(0);
  EXPECT_EQ(row->TitleText->text(), "A letter from the hollow");
  EXPECT_TRUE(row->GiftIcon->activeSelf());
  EXPECT_FALSE(row->Icon->activeSelf());

  w.world.Tap(row->gameObject());
  vh::MailItemDetail* detail = Detail(window);
  ASSERT_NE(detail, nullptr);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(detail->AttachmentIcon[k]->gameObject()->activeSelf()) << k;
  EXPECT_TRUE(window->BackButton->gameObject()->activeSelf());
  EXPECT_FALSE(window->ListScrollView->gameObject()->activeSelf());

  // Read before the claim, so the check below measures the gain of 120 and does not depend on the
  // gold the record starts with.
  const std::uint32_t gold = w.world.record().gold;
  w.world.Tap(detail->ReceiveMailButton->gameObject());
  ASSERT_TRUE(w.RunUntil([&] { return !w.world.awards().deliveries().empty(); }));
  const auto popups = w.world.awards().popups();
  ASSERT_EQ(popups.size(), 6u) << "attachments beyond the fourth are booked too";
  const std::uint32_t order[] = {10000001, 10000002, 10000003, 10000005, 10000006, 10002};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(popups[i].itemId, order[i]);
  EXPECT_EQ(popups[0].place, vh::ResChangeLocation::Other);
  EXPECT_EQ(w.world.record().gold, gold + 120);
  EXPECT_EQ(w.world.record().diamond, 7u);
  // Mail() creates the mail with a receive date of 0, so any other value shows that the server has
  // recorded the claim.
  EXPECT_EQ(w.server.Mails(mailtest::kAccount).at(0)["receiveDate"].get<std::int64_t>() != 0, true);
  EXPECT_FALSE(window->WaitImage->activeSelf());

  // The detail stays as drawn; a second tap sends nothing; opened again it offers nothing.
  w.world.Tap(detail->ReceiveMailButton->gameObject());
  // The condition never holds, so this runs the full 0.3 * 60 = 18 frames. A wrongly sent second
  // request gets that time to reach the server before the count is read.
  w.RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(w.server.Count("ReceiveMailReq"), 1);
  w.world.BackKey();
  EXPECT_EQ(window->currentDetail(), nullptr);
  // The same row is tapped again without reloading the list, so the row's own data must already
  // know that the mail was claimed.
  w.world.Tap(row->gameObject());
  ASSERT_NE(Detail(window), nullptr);
  EXPECT_FALSE(Detail(window)->ReceiveMailButton->gameObject()->activeSelf());
  EXPECT_FALSE(Detail(window)->AttachmentBackground->activeSelf());
  w.world.BackKey();
  w.world.BackKey();
  EXPECT_EQ(w.world.Window(vh::MailWindow::kWindowName), nullptr) << "the second back key closes the window";
}

// The dates 5, 9, 7 and 1 belong to the ids 1, 2, 3 and 4, so newest first gives 2, 3, 1, 4, an
// order that sorting by id in either direction would not produce.
TEST(MailTest, MailsAreNewestFirstTheNewestDateIsStoredAndTheStateFollowsIt) {
  MailWorld w;
  for (auto [id, date] : {std::pair{1u, 5}, {2u, 9}, {3u, 7}}) w.server.AddMail(mailtest::kAccount, MailWorld::Mail(id, date));
  w.server.AddMail(mailtest::kAccount, MailWorld::Mail(4, 1, nlohmann::json::array()));
  vh::MailWindow* window = Open(w);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(w.RunUntil([&] { return Rows(window).size() == 4; }));
  std::vector<std::uint32_t> ids;
  for (vh::MailItem* row : Rows(window)) ids.push_back(row->data().id);
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{2, 3, 1, 4}));
  EXPECT_EQ(engine::PlayerPrefs::GetString(MailBox::kLastReadMailDateKey), "9");
  EXPECT_TRUE(Rows(window).back()->Icon->activeSelf()) << "an empty list shows the plain sign";

  // Turns the callback into a return value by running frames until it has answered. An answer that
  // never comes fails the expectation and counts as false.
  auto state = [&] {
    std::optional<bool> answer;
    vh::MailWindow::GetMailState(window, [&](bool fresh) { answer = fresh; });
    EXPECT_TRUE(w.RunUntil([&] { return answer.has_value(); }));
    return answer.value_or(false);
  };
  // The newest mail has date 9, equal to the stored date, so nothing is new. The mail added next
  // has date 10, which is later than the stored one, and the answer turns true.
  EXPECT_FALSE(state());
  w.server.AddMail(mailtest::kAccount, MailWorld::Mail(5, 10));
  EXPECT_TRUE(state());

  // A mail with an empty list keeps its button, and a tap on it sends nothing.
  w.world.Tap(Rows(window).back()->gameObject());
  ASSERT_NE(Detail(window), nullptr);
  EXPECT_TRUE(Detail(window)->ReceiveMailButton->gameObject()->activeSelf());
  w.world.Tap(Detail(window)->ReceiveMailButton->gameObject());
  EXPECT_EQ(w.server.Count("ReceiveMailReq"), 0);
}

// Runs one claim per row of the table. The three errors about the mail itself end the claim after
// one request with nothing booked; a lapsed login, an unknown error and a transport failure are
// tried once more, and the second request books the attachment.
TEST(MailTest, ClaimErrorsStopRetryOrBook) {
  struct Case {
    const char* name;
    std::string errorId;  // "" fails in transport
    bool booked;
    int requests;
  };
  const Case cases[] = {
      {"claimed", "0", true, 1},
      {"already received", "HasBeenReceived", false, 1},
      {"no id", "NeedId", false, 1},
      {"no such mail", "NoExistMail", false, 1},
      {"login lapsed", "NoLogin", true, 2},
      {"other error", "Busy", true, 2},
      {"transport", "", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MailWorld w;
    w.server.AddMail(mailtest::kAccount, MailWorld::Mail(8, 50, {Attach(10000006, 3)}));
    vh::MailWindow* window = Open(w);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(w.RunUntil([&] { return !Rows(window).empty(); }));
    // The scripted error answers just the next request, so a retry meets the server's normal
    // handling and succeeds.
    if (c.errorId != "0" && !c.errorId.empty()) w.server.AnswerNext("ReceiveMailReq", c.errorId);
    if (c.errorId.empty()) w.server.FailNext("ReceiveMailReq");
    w.world.Tap(Rows(window)[0]->gameObject());
    w.world.Tap(Detail(window)->ReceiveMailButton->gameObject());
    // Waits for the claim task to end rather than for an award, because half of these cases never
    // deliver one. Fifteen seconds instead of the default ten leave room for the pause before a
    // retry.
    EXPECT_TRUE(w.RunUntil([&] { return MailBox::RunningTasks() == 0; }, 15.0));
    EXPECT_EQ(w.world.record().diamond, c.booked ? 3u : 0u);
    EXPECT_EQ(w.server.Count("ReceiveMailReq"), c.requests);
    EXPECT_FALSE(window->WaitImage->activeSelf());
  }
}

// The bad count sits between two good ones, so the test also shows that refusing one attachment
// does not stop those after it.
TEST(MailTest, AWindowClosedMidClaimStillBooksAndACountOutOfRangeIsRefused) {
  MailWorld w;
  w.server.AddMail(mailtest::kAccount,
                   MailWorld::Mail(9, 50, {Attach(10000006, 2), Attach(10000001, 3000000000LL), Attach(10000005, 1)}));
  vh::MailWindow* window = Open(w);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(w.RunUntil([&] { return !Rows(window).empty(); }));
  w.world.Tap(Rows(window)[0]->gameObject());
  w.world.Tap(Detail(window)->ReceiveMailButton->gameObject());
  // The window goes after the claim is sent and before any frames are run for its answer, so the
  // booking cannot rely on the window still being there.
  engine::Destroy(window->gameObject());
  const std::uint32_t gold = w.world.record().gold;
  ASSERT_TRUE(w.RunUntil([&] { return !w.world.awards().deliveries().empty(); }));
  EXPECT_EQ(w.world.record().diamond, 2u);
  // Forced into a signed 32-bit integer, 3000000000 would become -1294967296 and take gold away,
  // so the gold must be exactly what it was.
  EXPECT_EQ(w.world.record().gold, gold) << "never booked as a spend";
  EXPECT_EQ(w.world.awards().popups().size(), 2u);
  EXPECT_TRUE(w.world.log().Contains("Mail 9: attachment 10000001 has a count out of range, not booked: 3000000000"));
}

TEST(MailTest, TenOfflineMinutesLeaveOneTaskPerKindWithGrowingWaits) {
  MailWorld w;
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  // Taken before the first window opens, because the first failed try already logs a line that
  // belongs to the seven counted below.
  const int before = w.world.log().Count("mailInfo error: ");
  for (int i = 0; i < 3; ++i) {
    vh::MailWindow* window = Open(w);
    ASSERT_NE(window, nullptr);
    vh::MailWindow::GetMailState(window, [](bool) {});
    engine::Destroy(window->gameObject());
    w.world.game().Step();
  }
  // The two tasks are one for the list and one for the state; the second and third rounds must
  // join them instead of adding their own.
  EXPECT_EQ(MailBox::RunningTasks(), 2);
  w.server.ClearRequests();
  for (int second = 0; second < 600; ++second) {
    w.world.game().StepSeconds(1.0, 0.25);
    // Checked at each second, not just at the end, so a task that piles up for a short while
    // between two tries is caught as well.
    EXPECT_LE(MailBox::RunningTasks(), 2);
  }
  // Tries at 0, 5, 15, 35, 75, 155 and 315 s (waits doubling from 5 s), the next at 615 s:
  // three openings joined one list task.
  EXPECT_EQ(w.world.log().Count("mailInfo error: ") - before, 7);
  EXPECT_EQ(MailBox::RunningTasks(), 2);
  EXPECT_EQ(w.server.Count("GetMailStateReq") + w.server.Count("GetMailInfoReq"), 0) << "offline, nothing reaches the server";
}

}  // namespace
