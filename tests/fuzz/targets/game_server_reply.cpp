// Game-server replies through the whole client path: the first byte picks plain JSON (0), a
// zlib-compressed reply made here from the rest (1), or the rest as a compressed body as it
// came (2). The reply answers one message and any login it sets off.
#include <cstdint>
#include <string>

#include "core/net/GameServer.h"
#include "core/net/HttpManager.h"
#include "core/storage/CompressManager.h"
#include "platform/device/Application.h"
#include "tests/fuzz/support/FuzzGame.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "tests/fuzz/support/InstantTransport.h"

namespace {

struct Client {
  std::shared_ptr<vhfuzz::InstantTransport> transport = vhfuzz::InstantTransport::Install();
  vh::HttpManager* http = vhfuzz::FuzzGame::Get().root()->AddComponent<vh::HttpManager>();
  vh::GameServer* server = vhfuzz::FuzzGame::Get().root()->AddComponent<vh::GameServer>();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Client* client = [] {
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto* made = new Client();
    made->server->GlobalUrl = "http://gameserver.invalid/";
    made->server->Router_Login = "login";
    return made;
  }();
  vhfuzz::FuzzInput input(data, size);
  std::uint8_t mode = input.TakeByte() % 3;
  std::string body(input.Rest());
  if (mode == 1 && !vh::CompressManager::CompressString(std::string(input.Rest()), body, vh::CompressManager::Compresszlib))
    return 0;
  client->server->Compression = mode != 0;
  client->transport->SetBody(std::move(body));
  client->server->SendMsg("msg", vh::GameServer::MakeMsg("FuzzReq"));
  for (int frame = 0; frame < 8 && !client->transport->idle(); ++frame) vhfuzz::FuzzGame::Get().Step();
  vhfuzz::FuzzGame::Get().Step();
  client->server->Logout();
  return 0;
}
