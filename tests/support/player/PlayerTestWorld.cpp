/*
 * Sets up the managers that player code looks for, fed from tables in memory, so tests can run
 * without the game's data files. DefaultTables returns JSON that a test may edit before passing it
 * to the constructor. The constructor turns each table into text, adds the managers with the table
 * manager first, and then optionally adds a player with an empty record. It also installs the
 * device member as the player device, and the destructor takes it out again.
 */
#include "tests/support/player/PlayerTestWorld.h"

#include "core/config/GameSetting.h"
#include "core/config/TableManager.h"
#include "core/events/GameFollow.h"
#include "core/switch/ServiceProvider.h"
#include "platform/object/GameObject.h"
#include "player/data/BagManager.h"
#include "player/myself/Myself.h"
#include "scene/catalogue/SceneManager.h"
#include "tests/support/MemoryTableSource.h"
#include "ui/text/LanguageText.h"

namespace vhtest {
namespace {

// Only the columns that vary are parameters; the rest are fixed. ResName comes from the id, so
// 10001 gets "item_10001".
nlohmann::ordered_json Item(std::uint32_t id, int type, int subType = 0, int unique = 0, int uniqueData = 0) {
  return {{"ItemId", id},         {"ItemTextId", 0}, {"ResName", "item_" + std::to_string(id)},
          {"GroupName", "global"}, {"Type", type},   {"SubType", subType},
          {"Value", 0},            {"ValueType", 0}, {"Pile", 0},
          {"Unique", unique},      {"UniqueData", uniqueData}, {"Data", ""},
          {"DescriptionTextId", 0}, {"Platform", 3}, {"RequireLevel", 0}};
}

}  // namespace

nlohmann::ordered_json PlayerTestWorld::DefaultTables() {
  // Setting values are stored as text, even numbers, and one of them carries a thousands
  // separator: "7,500".
  nlohmann::ordered_json setting = {{"StaminaMax", "30"},          {"SecondModeMoon", "3"},
                                    {"SecondModeAchievement", "10"}, {"UnlockByPreMasterLevel", "2"},
                                    {"GhostGoldFree", "7,500"},     {"DefaultAdTicketCount", "3"},
                                    {"StaminaRecover", "12"}};
  nlohmann::ordered_json table = {
      {"Setting", setting},
      {"PlayerLevel", {{"1", {{"Exp", 100}}}, {"2", {{"Exp", 200}}}, {"3", {{"Exp", 300}}}}},
      {"Master", {{"1", {{"Point", 100}}}, {"2", {{"Point", 300}}}, {"3", {{"Point", 600}}}}},
      {"PlayerLevelAward", {{"2", {{"Award", 1}}}}}};
  nlohmann::ordered_json items = nlohmann::ordered_json::object();
  // Several rows share a type and subtype, such as 10001 and 10002, so tests can hold different
  // items of one kind. Rows 30001 and 30002 are the ones with Unique set, and they differ in
  // UniqueData.
  for (auto row : {Item(10000001, 1), Item(10000002, 2), Item(10000003, 3), Item(10000004, 5), Item(10000005, 6),
                   Item(10000006, 7), Item(10001, 10, 1), Item(10002, 10, 1), Item(11001, 10, 2), Item(12001, 10, 3),
                   Item(13001, 10, 4), Item(14001, 10, 5), Item(15001, 10, 7), Item(20001, 11),
                   Item(30001, 10, 2, 1, 1), Item(30002, 10, 2, 1, 2), Item(40001, 11)})
    items[std::to_string(row["ItemId"].get<std::uint32_t>())] = row;
  nlohmann::ordered_json scenes = nlohmann::ordered_json::object();
  // Columns in more are written last and can override the basic ones, which is how scene_off gets
  // Enable 0. Row keys count upwards from "row0" and are unrelated to the SceneId, so code must
  // find a scene by its column and not by its key.
  auto scene = [&](int id, const std::string& name, int type, int unlock, nlohmann::ordered_json more = {}) {
    nlohmann::ordered_json row = {{"SceneId", id}, {"ResName", name}, {"Type", type}, {"UnlockScene", unlock}, {"Enable", 1}};
    for (auto& [key, value] : more.items()) row[key] = value;
    scenes["row" + std::to_string(scenes.size())] = row;
  };
  // An UnlockScene of -1 matches no scene in the table. Most other rows name 1001, while coop_b
  // names 2001, so changing either id means changing the rows that refer to it.
  scene(1001, "scene_a", 0, -1, {{"MoonLevel", "1,2,3"}, {"ExpAward", 10}});
  scene(1002, "scene_b", 0, 1001, {{"ExtraCondition", 1}, {"ExpAward", 20}});
  scene(1003, "scene_c", 19, 1001, {{"ExpAward", 10}});
  scene(1004, "scene_d", 19, -1, {{"ExpAward", 20}});
  scene(1005, "scene_off", 0, -1, {{"Enable", 0}, {"MoonLevel", "1,2"}});
  scene(2001, "coop_a", 28, -1);
  scene(2002, "coop_b", 28, 2001);
  scene(3001, "survivalmode", 4, -1);
  scene(3002, "sub_a", 15, -1);
  scene(3003, "reward_a", 9, 1001);
  scene(3004, "tower_a", 22, 1001);
  scene(9000, "setup", -3, 1001);
  nlohmann::ordered_json sceneTable = {{"Scene", scenes},
                                       {"ScenePlayerMaker", {{"row0", {{"SceneId", 5001}, {"ResName", "maker_a"},
                                                                       {"Type", 27}, {"UnlockScene", 1001}, {"Enable", 1}}}}},
                                       {"Relation", nlohmann::ordered_json::object()}};
  // The outer keys are table names, with sheets and then rows beneath them. English has no sheet
  // level: its text ids come directly under the table name.
  return {{"Table", table},
          {"Scene", sceneTable},
          {"Item", {{"Item", items}}},
          {"English", {{"1207", {{"Text", "Hollow Walker"}}}}}};
}

PlayerTestWorld::PlayerTestWorld(const nlohmann::ordered_json& tables, bool withPlayer) {
  std::map<std::string, std::string> texts;
  // The table source takes text, so each table is serialised separately under its own name.
  for (const auto& [name, table] : tables.items()) texts[name] = table.dump();
  auto* managers = engine::GameObject::Create("Managers");
  managers->AddComponent<vh::TableManager>(std::make_unique<MemoryTableSource>(std::move(texts)));
  managers->AddComponent<vh::GameSetting>()->Initial();
  managers->AddComponent<vh::LanguageText>()->ChangeLanguage("English");
  managers->AddComponent<vh::SceneManager>()->Initial();
  mBag = managers->AddComponent<vh::BagManager>();
  mBag->Initial();
  mFollow = managers->AddComponent<vh::GameFollow>();
  // mMyself is set only in this branch. A world built without a player must not call player() or
  // record(), since both dereference it.
  if (withPlayer) {
    mMyself = managers->AddComponent<vh::Myself>();
    mMyself->SetPlayerData(std::make_unique<vh::PlayerData>());
  }
  // The provider hands out a pointer to a member of this object, so it must not be used after the
  // world is gone.
  vh::ServiceProvider<vh::IPlayerDevice>::Install([this] { return static_cast<vh::IPlayerDevice*>(&mDevice); });
}

// Installing null keeps later lookups from reaching the destroyed device.
PlayerTestWorld::~PlayerTestWorld() { vh::ServiceProvider<vh::IPlayerDevice>::Install(nullptr); }

vh::Player& PlayerTestWorld::player() { return *mMyself; }
vh::PlayerData& PlayerTestWorld::record() { return *mMyself->PlayerData(); }

}  // namespace vhtest
