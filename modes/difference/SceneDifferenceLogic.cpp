/*
 * Builds a spot-the-difference round from two copies of one picture template and counts the finds.
 * The scene-initial event makes the copies, thins their actors to the mission count, gives the two
 * actors of a pair opposite sequences and puts each copy into its map view. Later CheckMission
 * records a find by name, moves the progress and, through the effect's callback, has both pictures
 * marked. The two actor lists must stay parallel throughout: the same index means the same pair.
 */
#include "modes/difference/SceneDifferenceLogic.h"

#include <string>

#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "modes/difference/SceneDifferenceWindow.h"
#include "modes/treaters/TreaterPlacement.h"
#include "core/util/MathUtility.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/object/World.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"
#include "ui/screen/UIUtility.h"
#include "ui/views/DragMutliMapScrollView.h"
#include "ui/views/MapScrollView.h"

namespace vh {
namespace {

using Handler = EventCallback::OnEventResponseHandler;

// The false leaves inactive actors out. Both pictures come from one template, so their lists line
// up index by index.
std::vector<engine::Ref<Actor>> ActiveActors(engine::GameObject* picture) {
  std::vector<engine::Ref<Actor>> actors;
  for (Actor* actor : picture->GetComponentsInChildren<Actor>(false)) actors.emplace_back(actor);
  return actors;
}

MapScrollView* MapViewOf(const Scene& scene, int node) {
  const auto index = static_cast<std::size_t>(node);
  engine::GameObject* object = index < scene.LogicBackgroundNodes.size() ? scene.LogicBackgroundNodes[index].get() : nullptr;
  return object ? object->GetComponent<MapScrollView>() : nullptr;
}

}  // namespace

void SceneDifferenceLogic::OnInitial() {
  UntimedPuzzleLogic::OnInitial();
  if (Scene* scene = SceneRoot())
    scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_SceneInitial,
                                            Handler::Bind(this, &SceneDifferenceLogic::OnSceneInitial));
}

void SceneDifferenceLogic::OnSceneInitial(const std::any&) {
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (!data || !info) return;
  // Old key records go first, because CheckMission compares the number of found records with the
  // mission and a leftover find would end the round early.
  data->ClearKeyData();
  engine::GameObject* first = nullptr;
  engine::GameObject* second = nullptr;
  if (!MakePictures(first, second)) return;
  mActorList1 = ActiveActors(first);
  mActorList2 = ActiveActors(second);
  const int mission = info->GetMission(data);
  const int count = static_cast<int>(mActorList1.size());
  // Too few actors could never complete the mission, and lists of different length could not be
  // paired by index.
  if (count < mission || mActorList2.size() != mActorList1.size()) {
    engine::Debug::LogError(kTooFewActorsLog + std::to_string(mission) + " actor: " + std::to_string(count));
    mActorList1.clear();
    mActorList2.clear();
    // Nothing to play: the copies go rather than linger outside the scene.
    engine::Destroy(first);
    engine::Destroy(second);
    return;
  }
  // Surplus pairs go before the loop below, so they are neither initialised nor registered with
  // the scene.
  DropSurplusPairs(mission);
  for (std::size_t i = 0; i < mActorList1.size(); ++i) {
    Actor* one = mActorList1[i].get();
    Actor* two = mActorList2[i].get();
    one->Initial(scene);
    two->Initial(scene);
    // One draw decides both: true gives the first picture sequence 0 and the second 1, false the
    // reverse. The two always differ, but which picture shows which varies.
    const bool firstShowsZero = MathUtility::RandBool();
    one->ShowSequenceAt(firstShowsZero ? 0 : 1);
    two->ShowSequenceAt(firstShowsZero ? 1 : 0);
  }
  ShowInMapView(first, 0);
  ShowInMapView(second, 1);
  // Only the first picture's actors count for the scene; the second's finds go by name.
  for (const engine::Ref<Actor>& actor : mActorList1) scene->RegisterActor(actor.get());
}

// The two pointers may be used only after a true result; if the second copy fails, the first is
// destroyed here.
bool SceneDifferenceLogic::MakePictures(engine::GameObject*& first, engine::GameObject*& second) {
  Scene* scene = SceneRoot();
  const std::string name = scene && !scene->StringParam.empty() ? scene->StringParam[0] : std::string();
  if (name.empty()) {
    engine::Debug::LogError("Difference scene without its picture template (StringParam 0)");
    return false;
  }
  first = CreateFromGroup(name, scene->GroupName());
  second = first ? CreateFromGroup(name, scene->GroupName()) : nullptr;
  if (!second) {
    engine::Debug::LogError("Difference scene: no picture template " + name + " in " + scene->GroupName());
    if (first) engine::Destroy(first);
    return false;
  }
  return true;
}

void SceneDifferenceLogic::DropSurplusPairs(int mission) {
  // Drawn among all pairs still there, so any pair of the template may stay.
  while (static_cast<int>(mActorList1.size()) > mission) {
    // The upper bound is exclusive. With 7 pairs and a mission of 5 the loop runs twice, drawing
    // from 0 to 6 and then from 0 to 5.
    const auto at = static_cast<std::ptrdiff_t>(engine::Random::Range(0, static_cast<int>(mActorList1.size())));
    mActorList1[static_cast<std::size_t>(at)]->gameObject()->SetActive(false);
    mActorList2[static_cast<std::size_t>(at)]->gameObject()->SetActive(false);
    // Both lists lose the same index, which keeps the remaining pairs aligned.
    mActorList1.erase(mActorList1.begin() + at);
    mActorList2.erase(mActorList2.begin() + at);
  }
}

void SceneDifferenceLogic::ShowInMapView(engine::GameObject* picture, int node) {
  Scene* scene = SceneRoot();
  MapScrollView* own = MapViewOf(*scene, node);
  // The node is 0 or 1, so 1 - node is the view of the other picture.
  MapScrollView* other = MapViewOf(*scene, 1 - node);
  if (!own) {
    engine::Debug::LogError("Difference scene: no map view on logic background node " + std::to_string(node));
    picture->transform()->SetParent(scene->transform(), false);
    return;
  }
  engine::Transform* viewport = own->viewport() ? static_cast<engine::Transform*>(own->viewport()) : own->transform();
  picture->transform()->SetParent(viewport, false);
  UIUtility::SetZero(picture);
  own->SetContent(dynamic_cast<engine::RectTransform*>(picture->transform()));
  for (DragMutliMapScrollView* drag : picture->GetComponentsInChildren<DragMutliMapScrollView>(true)) {
    // A link set in the template is kept; only an empty list gets the other picture's view. The
    // parent view is set in either case.
    if (drag->ScrollRect.empty() && other) drag->ScrollRect.emplace_back(other);
    drag->ParentScrollRect = own;
  }
}

SceneDifferenceWindow* SceneDifferenceLogic::Window() const {
  Scene* scene = SceneRoot();
  return scene ? dynamic_cast<SceneDifferenceWindow*>(scene->SceneUI()) : nullptr;
}

void SceneDifferenceLogic::CheckMission(Actor* actor) {
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (!actor || !data || !info) return;
  const std::string name = actor->Name;
  // The marker goes before the found check, so a repeated find clears it too.
  mHint.RemoveMarker(name);
  // Both actors of a pair share the name, hence one record: a difference counts once.
  KeyData& key = data->GetKey(name);
  if (key.beFound) return;
  // Must come before the count below, which has to include this find.
  key.SetBeFound(true);
  actor->IsKey = false;
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnActorFindout(info, name);
  ++mFoundLast;
  const int found = data->GetFoundKeyCount();
  const int mission = info->GetMission(data);
  if (SceneDifferenceWindow* window = Window())
    window->SetProgress(mission > 0 ? static_cast<float>(found) / static_cast<float>(mission) : 0.0f);
  ActorClickType type = ActorClickType::None;
  // A repeated name has returned above, so each counted find raises the number by one and the
  // mission is met once.
  if (found == mission) {
    OnPreMissionCompleted(found, actor);
    type = ActorClickType::MissionCompleted;
  }
  // The effect may call back after the logic is gone, so the callback holds a reference it can
  // test and its own copy of the name.
  engine::Ref<SceneDifferenceLogic> self(this);
  ShowFoundKeyEffect(actor, type, [self, name] {
    if (self) self->MarkFoundPair(name);
  });
}

// Walks both lists, since a find in one picture is marked in the other too.
void SceneDifferenceLogic::MarkFoundPair(const std::string& name) {
  for (const auto* list : {&mActorList1, &mActorList2})
    for (const engine::Ref<Actor>& actor : *list) {
      if (!actor || actor->Name != name) continue;
      engine::GameObject* mark = CreateFromGroup(kFoundMarkTemplate, Scene::kGlobalSceneGroup);
      if (!mark) {
        engine::Debug::LogError(std::string("No found mark template ") + kFoundMarkTemplate);
        // Every mark uses the same template, so one failure ends the whole search.
        return;
      }
      mark->transform()->SetParent(actor->transform(), false);
      UIUtility::SetZero(mark);
    }
}

}  // namespace vh
