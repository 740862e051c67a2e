#pragma once
// An endless-run slot: spawns an actor that carries the slot's tags, from the run's tag model.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace vh {

class Actor;
class IEndlessSheet;
class Scene;

class ActorTag : public engine::Component {
 public:
  static constexpr const char* kEndlessActorTemplate = "actor_endless";
  static constexpr const char* kNotFoundActor = "NotFoundActor:";

  // Tags an actor must all carry, and tags of which it must carry one.
  std::vector<std::string> RequireTag;
  std::vector<std::string> Tag;

  // The sheet outlives the run's scenes.
  void Initial(Scene* scene, IEndlessSheet* sheet);
  bool GenerateRandomActor();
  bool SetActor(const std::string& name, std::vector<std::string> tags);
  void RemoveActorTag();
  void RemoveActor();

  const std::string& ActorName() const { return mActorName; }
  vh::Actor* Actor() const { return mActor.get(); }
  const std::vector<std::string>& ActorTags() const { return mActorTags; }
  IEndlessSheet* EndlessSheet() const { return mEndlessSheet; }

 private:
  vh::Actor* CreateActor(const std::string& name);

  engine::Ref<Scene> mSceneRoot;
  IEndlessSheet* mEndlessSheet = nullptr;
  std::string mActorName;
  engine::Ref<vh::Actor> mActor;
  std::vector<std::string> mActorTags;
};

}  // namespace vh
