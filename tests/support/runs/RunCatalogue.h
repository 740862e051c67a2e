#pragma once
// A scene catalogue over rows given as JSON, with the fake player seam installed, for the run
// data: the main scene rows and their relation rows.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestGame.h"
#include "tests/support/scene/FakeScenePlayer.h"

namespace vh {
class SceneManager;
class TableManager;
}  // namespace vh

namespace vhtest {

class RunCatalogue {
 public:
  // rows: sheet "Scene"; relations: [main id, "sub,ids"] pairs as sheet "Relation".
  // With a player given, that one serves as the seam (installed by its owner).
  RunCatalogue(const std::vector<nlohmann::ordered_json>& rows,
               const std::vector<std::pair<int, std::string>>& relations, FakeScenePlayer* external = nullptr);
  ~RunCatalogue();

  static nlohmann::ordered_json Row(int id, const std::string& resName, int limitedTime = 60, int baseAward = 10);

  vh::SceneManager* scenes = nullptr;
  FakeScenePlayer ownPlayer;
  FakeScenePlayer& player;

 private:
  bool mInstalled = false;
};

}  // namespace vhtest
