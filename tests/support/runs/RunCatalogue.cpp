/*
 * Turns JSON rows into a one-table source, starts a table manager and then a scene manager over
 * it, and makes a fake player available to the scene code. The player is either the caller's or
 * the catalogue's own, and only the latter is installed and removed here.
 */
#include "tests/support/runs/RunCatalogue.h"

#include <map>
#include <string>

#include "core/config/TableManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/object/GameObject.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/services/IScenePlayer.h"
#include "tests/support/MemoryTableSource.h"

namespace vhtest {

RunCatalogue::RunCatalogue(const std::vector<nlohmann::ordered_json>& rows,
                           const std::vector<std::pair<int, std::string>>& relations, FakeScenePlayer* external)
    : player(external ? *external : ownPlayer) {
  nlohmann::ordered_json scene = nlohmann::ordered_json::object();
  nlohmann::ordered_json relation = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < rows.size(); ++i) scene["row" + std::to_string(i)] = rows[i];
  // Sheet rows are keyed by position, so two relations become "row0" and "row1"; the ids the game
  // uses are in the fields, not in these keys.
  for (std::size_t i = 0; i < relations.size(); ++i)
    relation["row" + std::to_string(i)] = {{"MainSceneId", relations[i].first}, {"SubSceneId", relations[i].second}};
  const nlohmann::ordered_json table = {{"Scene", scene}, {"ScenePlayerMaker", nlohmann::ordered_json::object()}, {"Relation", relation}};
  auto* tables = engine::GameObject::Create("Tables")->AddComponent<vh::TableManager>(
      std::make_unique<MemoryTableSource>(std::map<std::string, std::string>{{"Scene", table.dump()}}));
  // The tables are initialised before the scene manager, so its catalogue has rows to start from.
  tables->Initial();
  scenes = engine::GameObject::Create("SceneManager")->AddComponent<vh::SceneManager>();
  scenes->Initial();
  if (external) return;
  mInstalled = true;
  vh::ServiceProvider<vh::IScenePlayer>::Install([this] { return static_cast<vh::IScenePlayer*>(&ownPlayer); });
}

RunCatalogue::~RunCatalogue() {
  // The installed lambda points at ownPlayer, so it is replaced with an empty one before that
  // member is destroyed. An external player's installation is left alone.
  if (mInstalled) vh::ServiceProvider<vh::IScenePlayer>::Install({});
}

nlohmann::ordered_json RunCatalogue::Row(int id, const std::string& resName, int limitedTime, int baseAward) {
  return {{"SceneId", id}, {"ResName", resName}, {"LimitedTime", limitedTime}, {"BaseAward", baseAward}};
}

}  // namespace vhtest
