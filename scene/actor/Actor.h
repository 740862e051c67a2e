#pragma once
// An actor of a scene: binds to its scene root, turns a tap into the scene's click events and,
// for a key actor whose found conditions are all met, into a find.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/time/ICoolDown.h"
#include "platform/math/Color.h"
#include "platform/ui/PointerEventData.h"
#include "scene/actor/ActorBase.h"
#include "scene/actor/ClickArea.h"
#include "scene/actor/IActorInitial.h"
#include "scene/actor/IFound.h"
#include "scene/actor/IScene.h"

namespace vh {

class Actor : public ActorBase {
 public:
  // Seconds of game time between two finds of the same actor.
  static constexpr float ActorClickCooldown = 1.5f;

  engine::Ref<vh::ClickArea> ClickArea;
  bool IsKey = false;
  bool Untreated = false;
  std::string UntreatedName;
  engine::Color Color = engine::Color::white();
  // The key name of the actor's find in the scene record.
  std::string Name;

  Actor();
  ~Actor() override;

  void Awake() override;

  // Binds an actor made at run time to a scene; it is not registered there.
  void Initial(IScene* scene);
  void OnActorClick(engine::PointerEventData& eventData);
  void OnFound(IFound* found);
  // Meets every condition without raising anything (the record says it was found).
  void SetFound();
  void SetActorToFront(engine::GameObject* node);
  void SetActorToOriginal(engine::GameObject* node);

  IScene* SceneRoot() const { return mSceneRoot.get(); }
  void SceneRoot(IScene* scene) { mSceneRoot = scene; }
  nlohmann::ordered_json& ActorData() { return *mActorData; }
  const std::shared_ptr<nlohmann::ordered_json>& ActorDataShared() const { return mActorData; }
  int ActorIndex() const { return mActorIndex; }
  bool Show() const { return mShow; }
  void Show(bool value);
  // At least one condition, and every one met.
  bool IsFound() const;
  std::string ActorName() const;

 private:
  void BindFoundList();
  engine::Callback<void(engine::PointerEventData&)> ClickHandler();

  engine::Ref<IScene> mSceneRoot;
  std::vector<engine::Ref<IActorInitial>> mActorInits;
  std::shared_ptr<nlohmann::ordered_json> mActorData;
  std::vector<engine::Ref<IFound>> mFoundList;
  int mActorIndex = -1;
  std::unique_ptr<ICoolDown> mBeFoundCoolDown;
  bool mShow = true;
};

}  // namespace vh
