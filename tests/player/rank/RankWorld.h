#pragma once
// The rankings page as the main window docks it: the player window world, the page made from
// the demo template under a window of the main window's group, and the game server on a
// scripted transport that answers each board from a table of replies.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/net/GameServer.h"
#include "core/net/HttpManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/device/Application.h"
#include "platform/net/IWebTransport.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/reflect/Registry.h"
#include "player/rank/RankRegistration.h"
#include "player/rank/RankWindow.h"
#include "tests/support/net/ScriptedTransport.h"
#include "tests/support/playerwindows/PlayerWindowWorld.h"
#include "ui/effects/EffectsRegistration.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowStack.h"

namespace ranktest {

inline constexpr const char* kLoadRoute = "/loadrank";
inline constexpr const char* kAwardRoute = "/weekaward";

// The player world's tables with the demo texts, the mode records the boards read and a small
// award sheet.
inline nlohmann::ordered_json Tables() {
  nlohmann::ordered_json tables = vhtest::PlayerWindowWorld::DefaultTables();
  std::ifstream english(std::filesystem::path(VH_CONTENT_DIR) / "tables" / "English.json");
  tables["English"] = nlohmann::ordered_json::parse(english);
  int id = 3100;
  for (const char* name : {"endlessmode", "supermarketmode", "garbage", "volumemode", "adventuremode", "passthroughmode"})
    tables["Scene"]["Scene"]["rank" + std::to_string(id)] = {{"SceneId", id++}, {"ResName", name}, {"Type", 4},
                                                             {"UnlockScene", -1}, {"Enable", 1}};
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (auto [ranking, package] : {std::pair{"1", "901"}, {"2-3", "902"}, {"4-10", "903"}})
    rows.push_back({{"Ranking", ranking}, {"PackageId", package}});
  tables["Table"]["RankAward"] = nlohmann::ordered_json::object();
  for (int award = 1; award <= 7; ++award) tables["Table"]["RankAward"][std::to_string(award)] = rows;
  return tables;
}

// A board entry as the server sends it.
inline nlohmann::json Entry(const std::string& nickname, std::uint32_t score) {
  return {{"nickname", nickname}, {"icon", ""}, {"time", 1767225600}, {"score", score}, {"ranking", 0}};
}

class RankWorld {
 public:
  RankWorld() : world(Tables()) {
    vh::RankWindow::ResetCache();
    vh::RegisterRankComponents(engine::Registry::Default());
    vh::RegisterUiEffectsComponents(engine::Registry::Default());
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    transport = vhtest::ScriptedTransport::Install();
    engine::GameObject* net = engine::GameObject::Create("Net");
    net->AddComponent<vh::HttpManager>();
    server = net->AddComponent<vh::GameServer>();
    server->GlobalUrl = "http://gs.test";
    server->Router_LoadRank = kLoadRoute;
    server->Router_GetWeekRankAward = kAwardRoute;
    vh::ResourceManager::GetSingleton()->AssetBundleLoadHelper().LoadAssetBundle("ui_sceneselector");
    world.awards().SetPackage("902", {{10000001, 300}});
    world.awards().SetPackage("903", {{10000001, 200}});
  }
  ~RankWorld() {
    vh::RankWindow::ResetCache();
    engine::IWebTransport::Install(nullptr);
  }
  RankWorld(const RankWorld&) = delete;
  RankWorld& operator=(const RankWorld&) = delete;

  std::int64_t Now() { return world.game().clock().UnixMillis() / 1000; }

  // The reply of the next "LoadRankReq" for that board, after `frames` frames.
  void AnswerLoad(const std::string& rankType, nlohmann::json reply, int frames = 2) {
    if (!reply.contains("errorId")) reply["errorId"] = "0";
    transport->Script(
        [rankType](const engine::WebRequest& request) {
          return request.url().ends_with(kLoadRoute) && request.uploadData().find("\"" + rankType + "\"") != std::string::npos;
        },
        {.afterFrames = frames, .body = reply.dump()});
  }
  // A weekly board: the entries, the player's ranking, the award state, cleared in a day.
  nlohmann::json Board(nlohmann::json entries, int ranking = -1, int preAward = 0, int clearable = 1) {
    return {{"rank", std::move(entries)}, {"ranking", ranking}, {"clearable", clearable}, {"preRanking", 6},
            {"preAward", preAward}, {"refreshTime", Now() + 86400}};
  }
  void AnswerClaim(vhtest::ScriptedReply reply) { transport->ScriptUrl(kAwardRoute, std::move(reply)); }

  int Sent(const char* route) const {
    int count = 0;
    for (const auto& request : transport->sent()) count += request->url().ends_with(route) ? 1 : 0;
    return count;
  }

  // A page made from the template under a new window of the main window's group, docked.
  vh::RankWindow* MakePage() {
    engine::GameObject* host = world.active()->CreateWindow("EmptyWindow", "global", {});
    auto* window = host ? host->GetComponent<vh::WindowBase>() : nullptr;
    if (!window) return nullptr;
    window->SetGroupName("ui_sceneselector");
    engine::GameObject* object = window->CreateUI(vh::RankWindow::kTemplateName, host);
    auto* page = object ? object->GetComponent<vh::RankWindow>() : nullptr;
    if (page) page->Initial(window);
    return page;
  }

  vhtest::PlayerWindowWorld world;
  std::shared_ptr<vhtest::ScriptedTransport> transport;
  vh::GameServer* server = nullptr;
};

}  // namespace ranktest
