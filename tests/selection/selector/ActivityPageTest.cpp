/*
 * Drives the activity tiles and the activity page's buttons in a simulated game whose requests are
 * answered from a script. A tower tile asks the server for its period when it is initialised, and
 * the reply, arriving some frames later, sets its countdown. A static flag shared by the tiles
 * marks a request under way, so the tower tests read it around the stepping of frames. The page
 * tests press buttons and then read the world's record, log and list of switched scenes.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/net/GameServer.h"
#include "core/net/HttpManager.h"
#include "core/resources/ResourceManager.h"
#include "core/switch/LoadingManager.h"
#include "platform/device/Application.h"
#include "platform/net/IWebTransport.h"
#include "platform/object/GameObject.h"
#include "player/data/PlayerData.h"
#include "selection/selector/ActivitySelectPage.h"
#include "tests/support/net/ScriptedTransport.h"
#include "tests/support/selection/SelectionWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/activity/CountDownTimeWeek.h"
#include "ui/effects/CountdownText.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::SelectionWorld;

// Tower 4030 (the climbing tower's family) and cooperation scene 2001 beside the entry rows.
nlohmann::ordered_json ActivityTables() {
  // Adding to the default tables, not replacing them, keeps the entry rows such as 4001, which the
  // icon test below uses.
  nlohmann::ordered_json tables = SelectionWorld::DefaultTables();
  tables["Scene"]["Scene"]["4030"] = {{"SceneId", 4030}, {"ResName", "tower_b"}, {"Type", 22}, {"UnlockScene", -1},
                                      {"Enable", 1},     {"Name", 9030},         {"TotalStar", "1"}};
  return tables;
}

// The game server on a scripted transport, online.
struct ScriptedServer {
  // The two address parts are set by hand. Asked() depends on the second, as it recognises a
  // request by that ending.
  ScriptedServer() {
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    transport = vhtest::ScriptedTransport::Install();
    engine::GameObject* root = engine::GameObject::Create("Net");
    root->AddComponent<vh::HttpManager>();
    server = root->AddComponent<vh::GameServer>();
    server->GlobalUrl = "http://gs.test";
    server->Router_GetRankRefreshInfo = "/rankinfo";
  }
  // Takes the scripted transport out again, since it is installed for the whole process and the
  // next case brings its own.
  ~ScriptedServer() { engine::IWebTransport::Install(nullptr); }
  int Asked() const {
    int count = 0;
    for (const auto& request : transport->sent()) count += request->url().ends_with("/rankinfo") ? 1 : 0;
    return count;
  }

  std::shared_ptr<vhtest::ScriptedTransport> transport;
  vh::GameServer* server = nullptr;
};

// A tower tile with its countdown widget.
vh::CountDownTimeWeek* TowerTile(vh::SceneActivityItem*& tile) {
  // Hands back two things: the countdown as the result and the tile through the reference. The
  // widget hangs below the tile's object, and its two texts are wired by hand because no template
  // is loaded.
  engine::GameObject* object = engine::GameObject::CreateUI("Tile", nullptr);
  tile = object->AddComponent<vh::SceneActivityItem>();
  engine::GameObject* widget = engine::GameObject::CreateUI("Countdown", object);
  auto* countdown = widget->AddComponent<vh::CountDownTimeWeek>();
  countdown->Desc = engine::GameObject::CreateUI("Desc", widget)->AddComponent<vh::LanguageTextBox>();
  countdown->Time = engine::GameObject::CreateUI("Time", widget)->AddComponent<vh::CountdownText>();
  // Text id 1 is a marker: a case that still ends with 1 shows that the countdown was given no new
  // text.
  countdown->Desc->SetTextId(1);
  return countdown;
}

TEST(TowerTileTest, TheServersPeriodDrivesTheCountdownAndAFailureLeavesItAsItWas) {
  struct Case {
    const char* name;
    vhtest::ScriptedReply reply;
    int text;  // the countdown's text afterwards
  };
  // The period decides the text: at 1000 the start of 2000 is still ahead, giving 1359, while 3000
  // lies between 2000 and 5000, giving 1360. The first row sends its stamps as strings and the
  // second as numbers, so both forms must be understood.
  const Case cases[] = {
      {"before the tower opens", {.body = R"({"errorId":"0","svrTime":"1000","TowerBeginTime":"2000","TowerEndTime":"5000"})"}, 1359},
      {"while it runs, stamps as numbers", {.body = R"({"errorId":"0","svrTime":3000,"TowerBeginTime":2000,"TowerEndTime":5000})"}, 1360},
      {"an error id", {.body = R"({"errorId":"7"})"}, 1},
      {"a transport failure", {.code = 500, .body = ""}, 1},
  };
  for (const Case& c : cases) {
    SelectionWorld world(ActivityTables());
    ScriptedServer net;
    net.transport->ScriptAny(c.reply);
    vh::SceneActivityItem* tile = nullptr;
    vh::CountDownTimeWeek* countdown = TowerTile(tile);
    tile->Initial("4030", "ui_sceneselector");
    // Initial itself raises the flag, before a frame has run.
    EXPECT_TRUE(vh::SceneActivityItem::RefreshInfoWaitForSvr) << c.name;
    // Ten frames let the reply come in. The flag must drop after the two failures as well, since
    // it is static and would otherwise hold back later tiles.
    world.game().StepFrames(10);
    EXPECT_EQ(countdown->Desc->TextId(), c.text) << c.name;
    EXPECT_FALSE(vh::SceneActivityItem::RefreshInfoWaitForSvr) << c.name << ": a later tile may ask again";
    EXPECT_EQ(net.Asked(), 1) << c.name;
  }
}

TEST(TowerTileTest, OneRequestAtATimeAndATileGoingMidwayClearsTheWait) {
  SelectionWorld world(ActivityTables());
  ScriptedServer net;
  vh::SceneActivityItem* first = nullptr;
  vh::SceneActivityItem* second = nullptr;
  TowerTile(first);
  TowerTile(second);
  // The first tile starts the request; the second finds the flag up and sends none, so two tiles
  // lead to one request.
  first->Initial("4030", "ui_sceneselector");
  second->Initial("4030", "ui_sceneselector");
  world.game().StepFrames(3);
  EXPECT_EQ(net.Asked(), 1);
  // The tile that asked is destroyed. The flag outlives it because it is static, so the tile's
  // going has to clear it.
  engine::Destroy(first->gameObject());
  world.game().StepFrames(2);
  EXPECT_FALSE(vh::SceneActivityItem::RefreshInfoWaitForSvr);
}

// The page as the main window docks it.
class ActivityButtonsTest : public ::testing::Test {
 protected:
  // The bundle is loaded and the group name set before CreateUI builds the page from its template.
  // Initial follows with the docking window, and two frames pass before a test taps a button.
  void SetUp() override {
    engine::GameObject* host = world.active()->CreateWindow("EmptyWindow", "global", {});
    auto* window = host->GetComponent<vh::WindowBase>();
    vh::ResourceManager::GetSingleton()->AssetBundleLoadHelper().LoadAssetBundle("ui_sceneselector");
    window->SetGroupName("ui_sceneselector");
    engine::GameObject* object = window->CreateUI(vh::ActivitySelectPage::kTemplateName, host);
    ASSERT_NE(object, nullptr);
    page = object->GetComponent<vh::ActivitySelectPage>();
    page->Initial(window, 1);
    world.game().StepFrames(2);
  }

  SelectionWorld world{ActivityTables()};
  vh::ActivitySelectPage* page = nullptr;
};

TEST_F(ActivityButtonsTest, ThePlayerMadeButtonSwitchesToThePlayerMadeScenes) {
  world.Tap(page->PlayerMakerCommunity.get());
  EXPECT_TRUE(world.loading().IsSwitching());
}

TEST_F(ActivityButtonsTest, TheCooperationButtonPlaysItsSceneWithoutAnEntryWindowOrStamina) {
  const float stamina = world.players().record().stamina;
  page->CooperationSceneId = 2001;
  world.Tap(page->Cooperation.get());
  world.game().StepSeconds(1.0);
  EXPECT_NE(world.players().record().GetScene("coop_a"), nullptr) << "its record is made first";
  // Comparing the whole list also proves that the scene was switched to once and not twice.
  EXPECT_EQ(world.switchedScenes(), (std::vector<int>{2001}));
  EXPECT_EQ(world.Window("SceneWindow"), nullptr);
  EXPECT_FLOAT_EQ(world.players().record().stamina, stamina);
}

TEST_F(ActivityButtonsTest, ACooperationIdWithoutARowDoesNothing) {
  // Calls the handler directly with an id that has no row. The second that passes afterwards gives
  // a late switch time to show up.
  page->CooperationButton_Click(777);
  world.game().StepSeconds(1.0);
  EXPECT_TRUE(world.log().Contains("no found sceneId: 777"));
  EXPECT_TRUE(world.switchedScenes().empty());
}

}  // namespace

namespace {

TEST(ActivityTileTest, ARowWithoutAnIconKeepsTheTilesPictureAndLoadsNothing) {
  SelectionWorld world(ActivityTables());
  engine::GameObject* object = engine::GameObject::CreateUI("Tile", nullptr);
  auto* tile = object->AddComponent<vh::SceneActivityItem>();
  engine::GameObject* icon = engine::GameObject::CreateUI("Icon", object);
  auto* image = icon->AddComponent<engine::Image>();
  auto picture = std::make_shared<const engine::Sprite>();
  image->SetSprite(picture);
  tile->IconImage = icon;
  // Clearing the log here limits the warning count below to what Initial writes.
  world.log().Clear();
  tile->Initial("4001", "ui_sceneselector");
  EXPECT_EQ(image->sprite(), picture);
  EXPECT_EQ(world.log().CountOfType(engine::LogType::Warning), 0) << testing::PrintToString(world.log().Messages());
}

}  // namespace
