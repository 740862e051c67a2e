#pragma once
// A game-server client for suites against the loopback test server: online over the curl
// transport, on its own object with the HTTP manager, pointed at the server and logging in
// through the given bridge. The transport is taken back when it goes.
#include <memory>

#include "core/net/GameServer.h"
#include "core/net/HttpManager.h"
#include "core/net/IAuthBridge.h"
#include "platform/device/Application.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/IWebTransport.h"
#include "platform/object/GameObject.h"
#include "tests/support/gameserver/TestGameServer.h"

namespace vhtest {

class LoopbackClient {
 public:
  LoopbackClient(const TestGameServer& server, vh::IAuthBridge& bridge) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::IWebTransport::Install(std::make_shared<engine::CurlTransport>());
    engine::GameObject* net = engine::GameObject::Create("Net");
    net->AddComponent<vh::HttpManager>();
    mClient = net->AddComponent<vh::GameServer>();
    server.Configure(*mClient);
    mClient->SetAuthProvider([&bridge] { return &bridge; });
  }
  ~LoopbackClient() { engine::IWebTransport::Install(nullptr); }
  LoopbackClient(const LoopbackClient&) = delete;
  LoopbackClient& operator=(const LoopbackClient&) = delete;

  vh::GameServer* client() const { return mClient; }

 private:
  vh::GameServer* mClient = nullptr;
};

}  // namespace vhtest
