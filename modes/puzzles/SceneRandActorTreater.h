#pragma once
// Cuts the template's key actors down to the mission: alike-named keys thinned to one, at night
// or by day only the keys that show then (the others stay keys, without an icon), then random
// keys demoted until the mission's count is left.
#include "scene/root/AbsSceneActorTreater.h"
#include "scene/root/Scene.h"

namespace vh {

class SceneRandActorTreater : public AbsSceneActorTreater {
 public:
  static constexpr const char* kTypeName = "SceneRandActorTreater";
  enum class RandActorStyle { OneSide = 0, None = 1 };

  bool RemoveSameActor = false;
  RandActorStyle RandStyle = RandActorStyle::OneSide;

  void TreatActor(Scene* scene) override;

  // Keeps one key, drawn at random, of every name held by several; the others lose IsKey and
  // leave the list.
  static void RemoveSame(Scene::ActorRefs& keys);
  // Demotes keys drawn at random until count are left; the rest keep their order.
  static void CutTo(Scene::ActorRefs& keys, int count);
};

}  // namespace vh
