#pragma once
// The player seam of the scene core over plain fields: scene records kept here by name (given
// their catalogue row when a catalogue runs), hints, tickets and rights set by the test, the
// last-scene setters counted, and gold and experience bookings written as lines
// ("gold:<scene>:<count>:<place>", "exp:<scene>:<amount>:<place>"), and the holds on the saves
// counted.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scene/data/SceneData.h"
#include "scene/services/IScenePlayer.h"

namespace vhtest {

class FakeScenePlayer : public vh::IScenePlayer {
 public:
  int hintFindout = 0;
  int adTicket = 0;
  bool infiniteAdTicket = false;
  int doubleGold = 1;
  int moonCount = 0;
  int lastSceneId = 0;
  int lastNormalSceneId = 0;
  int lastMasterSceneId = 0;
  int lastPlayerMakerSceneId = 0;
  // Calls of the four last-scene setters.
  int setterCalls = 0;
  std::vector<std::string> bookings;
  std::map<std::string, std::unique_ptr<vh::SceneData>> scenes;

  // A record given its row, as the player record makes it.
  vh::SceneData& Add(const std::string& sceneName);

  // Null when a running catalogue has no row of that name.
  vh::SceneData* GetOrNewScene(const std::string& sceneName) override;
  vh::SceneData* GetScene(const std::string& sceneName) override;
  void SetLastSceneId(int id) override { Set(lastSceneId, id); }
  void SetLastNoramlSceneId(int id) override { Set(lastNormalSceneId, id); }
  void SetLastMasterSceneId(int id) override { Set(lastMasterSceneId, id); }
  void SetLastPlayerMakerSceneId(int id) override { Set(lastPlayerMakerSceneId, id); }
  int GetPlayerMoonCount(vh::MoonSceneType) override { return moonCount; }
  int HintFindout() override { return hintFindout; }
  void AddHintFindout(int count) override { hintFindout += count; }
  int AdTicket() override { return adTicket; }
  bool InfiniteAdTicket() override { return infiniteAdTicket; }
  int GetDoubleGold() override { return doubleGold; }
  void SceneAddGold(const std::string& sceneName, int count, vh::ResChangeLocation place) override;
  std::uint32_t AddExpDelay(const std::string& sceneName, std::uint32_t amount, vh::ResChangeLocation place) override;
  vh::SaveHold HoldSaves() override { return vh::SaveHold(mSaveHolds); }
  // Holds on the saves taken and not let go of.
  int HeldSaves() const { return *mSaveHolds; }

 private:
  void Set(int& field, int id) {
    field = id;
    ++setterCalls;
  }

  std::shared_ptr<int> mSaveHolds = std::make_shared<int>(0);
};

}  // namespace vhtest
