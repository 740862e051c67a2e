#pragma once
// The shipped game of ShippedGameTest whose own game-server client can be pointed at the
// loopback test server and logged in with one fixed account. Header only, like its base; the
// test program links vh_test_support_gameserver and vh_platform_net.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/net/GameServer.h"
#include "platform/device/Application.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/IWebTransport.h"
#include "tests/support/ShippedGameTest.h"
#include "tests/support/gameserver/FixedAccount.h"
#include "tests/support/gameserver/TestGameServer.h"

namespace vhtest {

class OnlineShippedGameTest : public ShippedGameTest {
 protected:
  OnlineShippedGameTest(std::string folderName, const std::string& account)
      : ShippedGameTest(std::move(folderName)), bridge(account) {}
  void TearDown() override {
    engine::IWebTransport::Install(nullptr);
    ShippedGameTest::TearDown();
  }

  // Steps frames, giving the loopback server time to answer, until the condition holds.
  template <class Condition>
  bool RunUntil(Condition condition, double seconds = 20.0) {
    for (double i = 0; i < seconds * 60.0 && !condition(); ++i) {
      game.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return condition();
  }

  // The game's client goes online against the loopback server and logs in; false when it
  // cannot.
  [[nodiscard]] bool ConnectGameServer() {
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::IWebTransport::Install(std::make_shared<engine::CurlTransport>());
    vh::GameServer* client = vh::GameServer::GetSingleton();
    if (!client) return false;
    client->Offline = false;
    server.Configure(*client);
    client->SetAuthProvider([this] { return static_cast<vh::IAuthBridge*>(&bridge); });
    auto login = client->Login();
    return RunUntil([&] { return login->IsDone(); });
  }

  TestGameServer server;
  FixedAccount bridge;
};

}  // namespace vhtest
