// The game as it ships, headless: the daily sign-in, the lucky spin and the mailbox opened by
// name, claimed with scripted taps, and vhtool showing the goods in the save the run wrote; the
// profile opened through the loading switch, a head bought and worn and a new name saved.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "app/StartScene.h"
#include "core/net/GameServer.h"
#include "core/switch/LoadingManager.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/loop/Time.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/IWebTransport.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/PointerEventData.h"
#include "player/data/PlayerData.h"
#include "player/mail/MailItem.h"
#include "player/mail/MailItemDetail.h"
#include "player/mail/MailWindow.h"
#include "player/myself/Myself.h"
#include "player/profile/ProfileWindow.h"
#include "player/sign/PerDaySignWindow.h"
#include "player/spin/LuckySpinWindow.h"
#include "player/wardrobe/ProfileAvatarItem.h"
#include "shell/platform/ShellStartupServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/ToolRun.h"
#include "tests/support/gameserver/OnlineShippedGameTest.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::Click;

namespace fs = std::filesystem;

// Given to the fixture and to AddMail alike; the mail has to be addressed to the account that
// plays, or the mailbox row never turns up.
constexpr const char* kAccount = "walker";

// Gives null when no window stack is active, so callers assert on the result before they use it.
engine::GameObject* Open(const std::string& name, const std::string& group) {
  vh::WindowStack* stack = vh::WindowManager::GetSingleton()->ActiveWindowStack();
  return stack ? stack->CreateWindow(name, group, vh::WindowParams{}) : nullptr;
}

// The save the run wrote, as vhtool shows it.
std::string OpenSave(const fs::path& data) {
  // Keeps the last .dat file the listing gives, and that order is unspecified, so the folder
  // should hold a single save. The file's stem doubles as the user name vhtool is given.
  fs::path save;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().extension() == ".dat") save = entry.path();
  // EXPECT rather than ASSERT, because the fatal macros return without a value and so cannot be
  // used in a function that returns a string.
  EXPECT_FALSE(save.empty());
  vhtest::ToolRun opened = vhtest::RunTool(
      VHTOOL_PATH, {"save", "open", "--user", save.stem().string(), "--start-scene", VH_START_SCENE, save.string()});
  EXPECT_EQ(opened.exitCode, 0) << opened.output;
  return opened.output;
}

class PlayerWindowsPlayTest : public vhtest::OnlineShippedGameTest {
 protected:
  PlayerWindowsPlayTest() : OnlineShippedGameTest("vh_player_windows_play", kAccount) {}
};

TEST_F(PlayerWindowsPlayTest, SignSpinAndMailBookIntoTheSaveThatVhtoolOpens) {
  vh::Myself* myself = vh::Myself::GetSingleton();
  ASSERT_NE(myself, nullptr);
  vh::PlayerData* record = myself->PlayerData();
  ASSERT_NE(record, nullptr) << ::testing::PrintToString(log.Messages());
  const std::uint32_t goldBefore = record->gold;

  engine::GameObject* sign = Open(vh::PerDaySignWindow::kWindowName, vh::PerDaySignWindow::kUIGroup);
  ASSERT_NE(sign, nullptr) << ::testing::PrintToString(log.Messages());
  game.StepFrames(2);
  Click(sign->GetComponent<vh::PerDaySignWindow>()->PlainButton->gameObject());
  game.StepSeconds(4.0);
  EXPECT_EQ(record->GetSignNum(), 1);
  // Read before the spin, as the base for the gold check after the mail is claimed.
  const std::uint32_t goldAfterSign = record->gold;
  EXPECT_EQ(goldAfterSign, goldBefore + 20) << "day 1 of the demo: 20 gold";

  ASSERT_NE(Open(vh::LuckySpinWindow::kWindowName, vh::LuckySpinWindow::kUIGroup), nullptr);
  game.StepSeconds(6.0);
  EXPECT_NE(record->luckySpinTime, 0);

  // The mailbox talks to the test server as a logged-in player.
  ASSERT_TRUE(ConnectGameServer());
  // The title is a text id: 7212 shows up in the row as the welcome line. The three attachments
  // are told apart by what they add to the record: 120 gold, 7 diamonds and 3 hints, in the order
  // listed.
  server.AddMail(kAccount, {{"id", 1}, {"sender", 0}, {"receiver", 1}, {"title", "7212"}, {"content", "7213"},
                            {"createDate", 1000}, {"receiveDate", 0},
                            {"attachment", {{{"itemId", 10000001}, {"count", 120}}, {{"itemId", 10000006}, {"count", 7}},
                                            {{"itemId", 10000005}, {"count", 3}}}}});
  engine::GameObject* mail = Open(vh::MailWindow::kWindowName, vh::MailWindow::kUIGroup);
  ASSERT_NE(mail, nullptr);
  auto* window = mail->GetComponent<vh::MailWindow>();
  vh::MailItem* row = nullptr;
  // The row does not exist until the mail has come from the server, so the table is searched again
  // until one of its children carries a MailItem.
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& child : window->Table->children())
      if (auto* each = child->GetComponent<vh::MailItem>()) row = each;
    return row != nullptr;
  }));
  EXPECT_EQ(row->TitleText->text(), "Welcome to Vesper Hollow");
  Click(row->gameObject());
  ASSERT_NE(window->currentDetail(), nullptr);
  // Taken after the spin and just before the claim, so the exact differences of 7 and 3 below come
  // from the mail alone.
  const std::uint32_t diamonds = record->diamond;
  const std::int32_t hints = record->hintFindout;
  Click(window->currentDetail()->GetComponent<vh::MailItemDetail>()->ReceiveMailButton->gameObject());
  // The claim is not booked at once, so the run goes on until the diamonds arrive; the hints and
  // gold are expected to be there by then too.
  ASSERT_TRUE(RunUntil([&] { return record->diamond == diamonds + 7; }));
  EXPECT_EQ(record->hintFindout, hints + 3);
  // A lower bound, since the base was read before the spin and any gold won there would be in the
  // total as well.
  EXPECT_GE(record->gold, goldAfterSign + 120);
  // The next check reads the file, not the record in memory, so the game gets time to write it.
  game.StepSeconds(2.0);

  const std::string opened = OpenSave(mRoot / "data");
  // Compared with the live record rather than fixed numbers, because the spin's prize is not known
  // here. The comma closes the number, so that 20 cannot match the start of 200.
  EXPECT_NE(opened.find("\"gold\": " + std::to_string(record->gold) + ","), std::string::npos) << opened;
  EXPECT_NE(opened.find("\"diamond\": " + std::to_string(record->diamond) + ","), std::string::npos);
  EXPECT_NE(opened.find("\"hintFindout\": " + std::to_string(record->hintFindout) + ","), std::string::npos);
  EXPECT_NE(opened.find("\"signData\": 2,"), std::string::npos) << "day 1 signed";
  EXPECT_NE(opened.find("\"luckySpinTime\": " + std::to_string(record->luckySpinTime)), std::string::npos);
}

TEST_F(PlayerWindowsPlayTest, TheProfileOpensThroughTheLoadingSwitchBuysAndWearsAHeadAndSavesTheNewName) {
  vh::PlayerData* record = vh::Myself::GetSingleton()->PlayerData();
  ASSERT_NE(record, nullptr) << ::testing::PrintToString(log.Messages());
  // A fixed purse makes the purchase exact: 500 less the price of 120 leaves the 380 checked below
  // and in the save.
  record->gold = 500;
  ASSERT_TRUE(vh::LoadingManager::GetSingleton()->SwitchToWindow(vh::ProfileWindow::kWindowName, "profile",
                                                                 std::vector<std::string>{"achievement"}, {}));
  vh::ProfileWindow* window = nullptr;
  // The switch only starts the loading, so the stack is searched until the window stands on it. An
  // entry without an instance yet casts to null and is passed over.
  ASSERT_TRUE(RunUntil([&] {
    if (vh::WindowStack* stack = vh::WindowManager::GetSingleton()->ActiveWindowStack())
      for (const auto& info : stack->Stack())
        if (auto* found = dynamic_cast<vh::ProfileWindow*>(info.mWindowInstantiate.get())) window = found;
    return window != nullptr;
  })) << ::testing::PrintToString(log.Messages());
  EXPECT_EQ(window->AchNode->AchGrid->children().size(), 4u) << "the shipped achievements";
  EXPECT_EQ(window->AchNode->IconGrid->children().size(), 3u) << "the shipped milestones";

  Click(window->AvatarToggle->gameObject());
  game.StepFrames(2);
  // Children without the avatar component are left out, so the indexes below count heads only.
  std::vector<vh::ProfileAvatarItem*> heads;
  for (const auto& child : window->AvatarNode->Grid->children())
    if (auto* entry = child->GetComponent<vh::ProfileAvatarItem>()) heads.push_back(entry);
  ASSERT_EQ(heads.size(), 8u) << "54 heads share 8 recycled entries";
  vh::ProfileAvatarItem* priced = heads[4];
  // Makes sure the fifth entry is the head whose price and id the later checks rely on.
  ASSERT_EQ(priced->Item()->ItemId, 10005u);
  Click(priced->Button->gameObject());
  EXPECT_EQ(record->gold, 380u) << "120 gold";
  // The same button does two things: the first click bought the head, this one puts it on.
  Click(priced->Button->gameObject());
  EXPECT_EQ(record->GetIcon().Head, 10005u);

  // Fires the field's end-of-edit event directly instead of typing. Of the 22 characters given,
  // the record keeps the first 15, with no space left at the end.
  window->Nickname->onEndEdit().Invoke("Wanderer of the Hollow");
  EXPECT_EQ(record->nickname, "Wanderer of the");
  game.StepSeconds(2.0);
  const std::string opened = OpenSave(mRoot / "data");
  EXPECT_NE(opened.find("\"nickname\": \"Wanderer of the\""), std::string::npos) << opened;
  // The icon is saved as JSON inside a JSON string, so its inner quotes appear with backslashes in
  // the output; the raw literal matches them as they are.
  EXPECT_NE(opened.find(R"("icon": "{\"Head\":10005,)"), std::string::npos) << "the worn head";
  EXPECT_NE(opened.find("\"10005\": 3"), std::string::npos) << "bought";
  EXPECT_NE(opened.find("\"gold\": 380,"), std::string::npos);
}

}  // namespace
