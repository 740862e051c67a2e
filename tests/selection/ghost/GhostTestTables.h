/*
 * Builds the JSON tables that the ghost suites load their world from, starting from the shared
 * selection defaults and replacing or adding only what ghosts need. Thresholds are small, and each
 * ghost id stands for its own kind of find where possible, so a test can tell from the raised id
 * which check fired. Callers get a fresh value on each call and may change it before they build a
 * world from it.
 */
#pragma once
// Tables of the ghost suites: nine ghosts, a yellow and a red scene of five moons, the run
// records the main window's goals read, and every ghost setting.
#include <nlohmann/json.hpp>

#include "tests/support/selection/SelectionWorld.h"

namespace vhtest {

inline nlohmann::ordered_json GhostTables() {
  nlohmann::ordered_json tables = SelectionWorld::DefaultTables();
  nlohmann::ordered_json ghosts = nlohmann::ordered_json::object();
  // Qualities cycle through the three rows of GhostQuality: ghost 1 gets 2, ghost 2 gets 3, ghost
  // 3 gets 1. Ghost 4 ends with PackageId 34.
  for (int id = 1; id <= 9; ++id)
    ghosts[std::to_string(id)] = {{"TemplateId", id},        {"NameId", std::to_string(9000 + id)},
                                  {"Quality", 1 + id % 3},   {"IconRes", "icon_gold"},
                                  {"Tips", "9201,9202,9203"}, {"PackageId", 30 + id}};
  tables["Ghost"] = ghosts;
  tables["Table"]["GhostQuality"] = {{"1", {{"Description", "9101"}}}, {"2", {{"Description", "9102"}}},
                                     {"3", {{"Description", "9103"}}}};
  tables["Table"]["SceneGhost"] = {{"yellow_a", "2"}, {"no_such_scene", "3"}};
  // Entries in more are written last, so they replace a default of the same key; blue_off turns
  // its Enable from 1 to 0 this way.
  auto row = [](int id, const char* name, int type, nlohmann::ordered_json more = {}) {
    nlohmann::ordered_json scene = {{"SceneId", id}, {"ResName", name}, {"Type", type},  {"UnlockScene", -1},
                                    {"Enable", 1},   {"Name", 9000},    {"Stamina", 3}, {"Order", id}};
    for (auto& [key, value] : more.items()) scene[key] = value;
    return scene;
  };
  // No blue scene is enabled.
  tables["Scene"]["Scene"] = {{"6001", row(6001, "yellow_a", 0, {{"MoonLevel", "1,2,3,4,5"}})},
                              {"6002", row(6002, "red_a", 11, {{"MoonLevel", "1,2,3,4,5"}})},
                              {"6003", row(6003, "blue_off", 13, {{"Enable", 0}})},
                              {"6004", row(6004, "survivalmode", 4)},
                              {"6005", row(6005, "towermode", 22)}};
  tables["Scene"]["Relation"] = nlohmann::ordered_json::object();
  nlohmann::ordered_json& setting = tables["Table"]["Setting"];
  setting["NormalSceneCompletedGhost"] = "1";
  setting["SecondSceneCompletedGhost"] = "2";
  setting["ThirdSceneCompletedGhost"] = "3";
  setting["PlayerLevelUnLockGhost"] = "4,5,5,10";
  setting["UnLockBlockGhost"] = "6,2";
  setting["GhostWhenAdEnough"] = "7,3";
  setting["GhostGoldFree"] = "8,500";
  setting["GhostSurvivalGoal"] = "9,2";
  setting["GhostTowerGoal"] = "9,3";
  // Ghost 1 can be reached by two routes: here with four yellow moons, and above by completing the
  // yellow scenes with all five.
  setting["GhostYellowMoon"] = "1,4";
  setting["GhostRedMoon"] = "2,5";
  return tables;
}

}  // namespace vhtest
