/*
 * Turns a copy's four fields and an achievement text into parsed save-root JSON by filling a real
 * record and tree and serialising both through PlayerDataRootCollections, as the game's own types
 * do.
 */
#include "tests/player/login/LoginCopies.h"

#include "platform/data/JsonData.h"
#include "player/data/PlayerData.h"
#include "player/data/PlayerDataRootCollections.h"

namespace logintest {

nlohmann::json RootOf(const Copy& copy, const std::string& achievements) {
  vh::PlayerData record;
  record.dataVersion = copy.device;
  record.level = copy.level;
  record.exp = copy.exp;
  record.gold = copy.gold;
  engine::JsonData tree = *engine::JsonData::Parse(achievements).value;
  vh::PlayerDataRootCollections root(&record, &tree);
  return nlohmann::json::parse(root.ToNetJsonData().ToJson(true));
}

}  // namespace logintest
