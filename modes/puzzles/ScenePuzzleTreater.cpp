/*
 * Sets up a puzzle scene in one pass and then keeps its pieces moving. TreatActor collects the
 * children of ActorsNode in itemtrans, has the mission's keys drawn, and calls ChangePosition,
 * which works on that collected list. ShufflePositions then repeats the swap as a coroutine for as
 * long as it runs.
 */
#include "modes/puzzles/ScenePuzzleTreater.h"

#include "core/util/MathUtility.h"
#include "modes/puzzles/KeyDraw.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ActorIconUtil.h"
#include "scene/data/SceneInfo.h"
#include "scene/motion/AutoRotation.h"
#include "scene/root/Scene.h"

namespace vh {

void ScenePuzzleTreater::TreatActor(Scene* scene) {
  if (!scene || !scene->SceneInfo()) return;
  mSceneRoot = scene;
  // Emptied first, so that a second call does not list a piece twice.
  mKeyCount = scene->SceneInfo()->GetMission(scene->SceneData());
  itemtrans.clear();
  if (engine::GameObject* pieces = scene->ActorsNode.get()) {
    engine::Transform* node = pieces->transform();
    for (int i = 0; i < node->childCount(); ++i) {
      engine::Transform* child = node->GetChild(i);
      itemtrans.emplace_back(child);
      // Turns only when 0 < LowDuation <= HighDuation.
      child->gameObject()->AddComponent<AutoRotation>()->Initial(LowDuation, HighDuation, static_cast<float>(rotation));
    }
  }
  DrawKeysFromActorList(*scene, mKeyCount, [](Actor& actor) {
    actor.Name = actor.gameObject()->name();
    ActorIconUtil::CreateActorIcon(&actor, ActorIconUtil::kKeepPivot);
    actor.IsKey = true;
  });
  ChangePosition();
  // A zero period would swap every frame.
  if (TimeRandom > 0.0f) engine::StartCoroutine(this, ShufflePositions());
}

void ScenePuzzleTreater::ChangePosition() {
  const int n = static_cast<int>(itemtrans.size());
  if (n == 0) return;
  const std::vector<int> perm = MathUtility::GetRand(n);
  // The swaps are done in place, one after another, so each works on the places left by those
  // before it, and no place is lost or doubled. With three pieces at A, B, C and perm {1, 2, 0},
  // the pieces end at A, C, B.
  for (int i = 0; i < n; ++i) {
    engine::Transform* a = itemtrans[static_cast<std::size_t>(i)].get();
    engine::Transform* b = itemtrans[static_cast<std::size_t>(perm[static_cast<std::size_t>(i)])].get();
    if (!a || !b) continue;
    const engine::Vector3 at = a->localPosition();
    a->SetLocalPosition(b->localPosition());
    b->SetLocalPosition(at);
  }
}

engine::Task ScenePuzzleTreater::ShufflePositions() {
  for (;;) {
    // Waits before the first swap, because TreatActor has already shuffled once; TimeRandom is
    // read anew on each pass.
    auto wait = engine::WaitForSecondsRealtime(TimeRandom);
    co_await wait;
    ChangePosition();
  }
}

}  // namespace vh
