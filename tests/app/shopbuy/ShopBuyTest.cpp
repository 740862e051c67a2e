// The game as it ships, headless on the offline bridge: the shop page buys "coin30" from a
// scripted tap; the goods are in the save while their popup still shows, so a run killed there
// and started again has them exactly once, and the loopback game server's copy gets them once.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "app/StartScene.h"
#include "core/net/GameServer.h"
#include "core/net/IAuthBridge.h"
#include "core/switch/LoadingManager.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/io/Files.h"
#include "platform/loop/Time.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/IWebTransport.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/PointerEventData.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "player/shop/GlobalNewShopWindow.h"
#include "player/shop/PayWindow.h"
#include "shell/mainwindow/MainWindow.h"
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

constexpr const char* kAccount = "buyer";

engine::GameObject* ActiveWindow(const std::string& name) {
  vh::WindowStack* stack = vh::WindowManager::GetSingleton()->ActiveWindowStack();
  for (const auto& info : stack->Stack())
    if (info.mWindowInstantiate && info.mWindowInstantiate->gameObject()->name().starts_with(name))
      return info.mWindowInstantiate->gameObject();
  return nullptr;
}

// The gold vhtool reads from the save file of the data folder.
std::string SavedGold(const fs::path& data) {
  fs::path save;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().extension() == ".dat") save = entry.path();
  if (save.empty()) return "no save";
  vhtest::ToolRun opened = vhtest::RunTool(
      VHTOOL_PATH, {"save", "open", "--user", save.stem().string(), "--start-scene", VH_START_SCENE, save.string()});
  const std::size_t at = opened.output.find("\"gold\": ");
  if (opened.exitCode != 0 || at == std::string::npos) return opened.output;
  return opened.output.substr(at + 8, opened.output.find_first_of(",\n", at) - at - 8);
}

class ShopBuyTest : public vhtest::OnlineShippedGameTest {
 protected:
  ShopBuyTest() : OnlineShippedGameTest("vh_shop_buy", kAccount) {}
  std::optional<std::uint32_t> ServerGold() const {
    auto stored = server.StoredRecord(kAccount);
    if (!stored || !stored->contains("gold")) return std::nullopt;
    return (*stored)["gold"].get<std::uint32_t>();
  }
};

TEST_F(ShopBuyTest, Coin30IsBookedOnceAndInTheSaveBeforeItsPopupCloses) {
  vh::PlayerData* record = vh::Myself::GetSingleton()->PlayerData();
  ASSERT_NE(record, nullptr) << ::testing::PrintToString(log.Messages());
  const std::uint32_t before = record->gold;
  ASSERT_TRUE(vh::LoadingManager::GetSingleton()->SwitchToMainWindow({}, false, 1, 0));
  game.StepSeconds(6.0);
  vh::MainWindow* main = vh::MainWindow::Instance();
  ASSERT_NE(main, nullptr);
  // The player goes online against the loopback server, as after a login with the network back.
  ASSERT_TRUE(ConnectGameServer());
  vh::Myself::GetSingleton()->Online = true;
  ASSERT_TRUE(RunUntil([&] { return ServerGold() == before; })) << "the first upload";
  main->OnDockClick("Button1");
  game.Step();
  auto* shop = main->GetCurrWindow() ? main->GetCurrWindow()->GetComponent<vh::GlobalNewShopWindow>() : nullptr;
  ASSERT_NE(shop, nullptr) << "the shop page docks from its bundle";
  const std::optional<std::string> sharePicture = engine::files::ReadAll(shop->WXSharePicPath);
  ASSERT_TRUE(sharePicture) << "the share offers send " << shop->WXSharePicPath;
  EXPECT_EQ(sharePicture->substr(0, 4), "\x89PNG");

  engine::GameObject* coin30 = nullptr;
  for (const auto& button : shop->ShopItemButton)
    if (button && button->gameObject()->name() == "coin30") coin30 = button->gameObject();
  Click(coin30);
  engine::GameObject* pay = ActiveWindow(vh::PayWindow::kWindowName);
  ASSERT_NE(pay, nullptr);
  EXPECT_EQ(pay->GetComponent<vh::PayWindow>()->TipText->TextId(), 1071);
  // The offline store answers 0.1 s later.
  game.StepSeconds(0.3);
  EXPECT_EQ(ActiveWindow(vh::PayWindow::kWindowName), nullptr) << "a consumable closes the pay window at once";
  EXPECT_EQ(record->gold, before + 660u);
  ASSERT_NE(ActiveWindow("CommonAwardWindow"), nullptr) << "the gold's popup shows";

  // Killed now: the save already holds the goods, once; a new run on a copy of the folder loads them.
  EXPECT_EQ(SavedGold(mRoot / "data"), std::to_string(before + 660u));
  const fs::path killed = mRoot / "killed";
  fs::copy(mRoot / "data", killed, fs::copy_options::recursive);
  // The guest chosen before: the new run logs in without a tap.
  ASSERT_TRUE(engine::files::WriteAtomic(killed / "playerprefs.json", R"({"__LoginType__":"Guest"})"));
  vhtest::ToolRun restarted = vhtest::RunTool(VESPERHOLLOW_PATH, {"--headless", "--frames", "600", "--data", killed.string()});
  ASSERT_EQ(restarted.exitCode, 0) << restarted.output;
  EXPECT_NE(restarted.output.find("Load local playerData success."), std::string::npos) << restarted.output;
  EXPECT_EQ(SavedGold(killed), std::to_string(before + 660u));

  // Not killed: the popup closes and nothing more is booked.
  game.StepSeconds(4.0);
  EXPECT_EQ(ActiveWindow("CommonAwardWindow"), nullptr);
  EXPECT_EQ(record->gold, before + 660u);
  EXPECT_EQ(SavedGold(mRoot / "data"), std::to_string(before + 660u));
  ASSERT_TRUE(RunUntil([&] { return ServerGold() == before + 660u; })) << "the next upload";
  game.StepSeconds(10.0);
  EXPECT_EQ(ServerGold(), before + 660u) << "booked once on the server too";
}

}  // namespace
