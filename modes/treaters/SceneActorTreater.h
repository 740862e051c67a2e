#pragma once
// The general treater: draws the mission's key actors at random from the untreated key
// candidates, removes (or demotes) the rest, and dresses every treated actor with a picture set
// found among the scene bundle's asset names by its prefix. Actors sharing a prefix get
// different sets in shuffled order until the sets run out, then a fresh shuffle.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "modes/treaters/ActorResName.h"
#include "modes/treaters/PicturePattern.h"
#include "platform/object/Ref.h"
#include "scene/root/AbsSceneActorTreater.h"

namespace vh {

class Actor;
class Scene;

class SceneActorTreater : public AbsSceneActorTreater {
 public:
  static constexpr const char* kTypeName = "SceneActorTreater";
  static constexpr const char* kNotEnoughLog = "Not enough that count untreated actor: ";
  static constexpr const char* kIconPrefix = "icon_";
  using ResListInfo = vh::ResListInfo;
  using ActorResName = vh::ActorResName;

  bool HideOther = true;
  bool CustomIcon = false;
  unsigned ShowUntreatedActor = 1;

  void TreatActor(Scene* scene) override;
  // The picture sets of a prefix among the scene group's asset names, shuffled.
  std::vector<ActorResName> GetPictureByRnd(const std::string& prefix);

 protected:
  // Dresses the actor with the next set of the prefix.
  void GetSpriteByPrefix(Actor* actor, const std::string& prefix);
  const std::vector<std::string>& AllResList();

  engine::Ref<Scene> sceneRoot;
  std::optional<std::vector<std::string>> mAllResList;
  std::map<std::string, ResListInfo> mResInfoMap;
  std::map<std::string, ActorResName> mActorResNameMap;

 private:
  std::map<std::string, PicturePattern> mPatterns;
};

}  // namespace vh
