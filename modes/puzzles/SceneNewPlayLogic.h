#pragma once
// The classic logic whose scene saves its found flags only on the first play; a replay counts
// its finds in a private map and leaves the saved flags as they were.
#include <any>
#include <map>
#include <string>

#include "scene/data/KeyData.h"
#include "scene/logic/SceneLogic.h"

namespace vh {

class SceneNewPlayLogic : public SceneLogic {
 public:
  static constexpr const char* kTypeName = "SceneNewPlayLogic";

  bool FirstToSave = true;

  SceneNewPlayLogic() { ShowHintFindoutButton = true; }

  // Asked anew at every call: FirstToSave and a record without success.
  bool IsFirstPlay() const;
  const std::map<std::string, KeyData>& ReplayKeys() const { return mKeyDataMap; }

 protected:
  void OnSceneInitial(const std::any& data) override;
  void CheckMission(Actor* actor) override;
  // In a replay: the first key actor not found in this replay.
  Actor* GetNoFoundActor() override;

 private:
  // The replay's private flags. A visit that began as a first play turns into a replay at its
  // first success; its flags are then filled from the keys as they stand (except the one being
  // found now), so that its later finds and hints go on from there.
  std::map<std::string, KeyData>& ReplayKeyMap(const Actor* beingFound = nullptr);

  std::map<std::string, KeyData> mKeyDataMap;
  bool mReplayFilled = false;
};

}  // namespace vh
