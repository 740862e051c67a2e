#pragma once
// Tables of the free windows' suites: gift packages, five new player gifts counted in item
// 60001 with a 600 s cool-down, idle coins every 60 s capped at 5 x 1.
#include <string>

#include "tests/support/playerwindows/PlayerWindowWorld.h"

namespace giftstest {

inline nlohmann::ordered_json Tables(const std::string& autoCoin = "60,0,5,1") {
  nlohmann::ordered_json tables = vhtest::PlayerWindowWorld::DefaultTables();
  auto entry = [](std::uint32_t id, int count) { return nlohmann::ordered_json{{"Itemid", id}, {"Count", count}}; };
  tables["Item"]["Package"] = {{"gold", {entry(10000001, 300), entry(10000006, 5)}},
                               {"silver", {entry(10000001, 80), entry(10000005, 1)}}};
  nlohmann::ordered_json gifts = nlohmann::ordered_json::object();
  for (int g = 0; g < 5; ++g) {
    tables["Item"]["Package"]["gift" + std::to_string(g)] = {entry(10000001, 100 + g), entry(10000003, 1)};
    gifts[std::to_string(g)] = {{"PackageId", "gift" + std::to_string(g)}};
  }
  tables["Table"]["NewPlayerGift"] = gifts;
  nlohmann::ordered_json counter = tables["Item"]["Item"]["20001"];
  counter["ItemId"] = 60001;
  tables["Item"]["Item"]["60001"] = counter;
  tables["Table"]["Setting"]["NewPlayerGift"] = "60001,600";
  tables["Table"]["Setting"]["AutoCoin"] = autoCoin;
  return tables;
}

}  // namespace giftstest
