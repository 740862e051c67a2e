/*
 * Sets up a whole mail scene: a player window world, a loopback server and a client whose login
 * has finished before the test body starts. Tests put mails on the server, act through the world,
 * and call RunUntil to let frames and network traffic advance together. The mailbox state is
 * static, so it is reset at both ends of the object's life.
 */
#pragma once
// The player window world with a game-server client logged in to the loopback test server as
// account "mailer", over libcurl.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/net/GameServer.h"
#include "platform/device/Device.h"
#include "platform/object/GameObject.h"
#include "player/mail/AnnouncementItem.h"
#include "player/mail/MailBox.h"
#include "tests/support/gameserver/FixedAccount.h"
#include "tests/support/gameserver/LoopbackClient.h"
#include "tests/support/gameserver/TestGameServer.h"
#include "tests/support/playerwindows/PlayerWindowWorld.h"

namespace mailtest {

inline constexpr const char* kAccount = "mailer";

inline nlohmann::ordered_json Tables() {
  nlohmann::ordered_json tables = vhtest::PlayerWindowWorld::DefaultTables();
  tables["English"]["1234"] = {{"Text", "A letter from the hollow"}};
  return tables;
}

class MailWorld {
 public:
  MailWorld() : world(Tables()) {
    vh::MailBox::Reset();
    vh::AnnouncementItem::Reset();
    auto login = client->Login();
    EXPECT_TRUE(RunUntil([&] { return login->IsDone(); })) << "login";
  }
  ~MailWorld() {
    vh::MailBox::Reset();
    vh::AnnouncementItem::Reset();
  }

  // Frames with real time passing until the condition holds or ten seconds went by.
  template <class Condition>
  bool RunUntil(Condition condition, double seconds = 10.0) {
    // The limit is counted in frames at 60 a second, so the default allows 600. The short sleep
    // gives the network real time, and a condition that already holds runs no frame.
    for (double i = 0; i < seconds * 60.0 && !condition(); ++i) {
      world.game().Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return condition();
  }

  static nlohmann::json Mail(std::uint32_t id, std::int64_t createDate, nlohmann::json attachments = nlohmann::json::array(),
                             std::uint32_t sender = 0, const std::string& title = "Hello") {
    return {{"id", id},       {"sender", sender},       {"receiver", 1},  {"title", title}, {"content", "Read me"},
            {"createDate", createDate}, {"receiveDate", 0}, {"attachment", attachments}};
  }

  // Order matters: net is built from server and bridge, and client is taken from net, so each must
  // be declared after what it uses.
  vhtest::PlayerWindowWorld world;
  vhtest::TestGameServer server;
  vhtest::FixedAccount bridge{kAccount};
  vhtest::LoopbackClient net{server, bridge};
  vh::GameServer* client = net.client();
};

}  // namespace mailtest
