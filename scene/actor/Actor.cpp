/*
 * Connects an actor to its scene, its click area and its found conditions. An actor placed under a
 * scene is bound and registered in Awake, while one made outside a scene is bound later by
 * Initial. A tap raises the scene's click events through OnActorClick. A condition that is met
 * calls back into OnFound, which raises the find event once the whole list is met.
 */
#include "scene/actor/Actor.h"

#include <nlohmann/json.hpp>

#include "core/events/GlobalEventName.h"
#include "core/time/CoolDown.h"
#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "scene/actor/ActorMessages.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {
namespace {
constexpr const char* kNoSceneRoot = "Actor without a scene root: ";
}  // namespace

// Starts as an empty JSON object, not as JSON null, and is shared so that holders of
// ActorDataShared keep it alive.
Actor::Actor() : mActorData(std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::object())) {}

Actor::~Actor() = default;

void Actor::Awake() {
  ActorBase::Initial();
  for (IFound* found : GetComponents<IFound>()) mFoundList.emplace_back(found);
  BindFoundList();
  if (ClickArea) DynamicEventGameObject::Get(ClickArea->gameObject())->Click.Add(ClickHandler());
  IScene* scene = GetComponentInParent<IScene>(true);
  if (!scene) return;  // made outside a scene: Initial binds it later
  mSceneRoot = scene;
  mActorIndex = scene->RegisterActor(this);
  mBeFoundCoolDown = CoolDown::CreateCoolDown(ActorClickCooldown, 0.0f);
  for (IActorInitial* init : GetComponents<IActorInitial>()) mActorInits.emplace_back(init);
  for (const engine::Ref<IActorInitial>& init : mActorInits)
    if (init) init->ActorInitial(this);
}

engine::Callback<void(engine::PointerEventData&)> Actor::ClickHandler() {
  return engine::Callback<void(engine::PointerEventData&)>::Bind(this, &Actor::OnActorClick);
}

void Actor::BindFoundList() {
  // The callback captures a Ref instead of a raw this, and checks it on each call in case the
  // condition outlives the actor.
  engine::Ref<Actor> self(this);
  for (const engine::Ref<IFound>& found : mFoundList)
    if (found) found->SetFoundFunc([self](IFound* met) {
      if (Actor* actor = self.get()) actor->OnFound(met);
    });
}

void Actor::Initial(IScene* scene) {
  mSceneRoot = scene;
  // Conditions added since the actor was made (a treater's one-tap find) count too.
  mFoundList.clear();
  for (IFound* found : GetComponents<IFound>()) mFoundList.emplace_back(found);
  mBeFoundCoolDown = CoolDown::CreateCoolDown(ActorClickCooldown, 0.0f);
  for (IActorInitial* init : GetComponents<IActorInitial>()) init->ActorInitial(this);
  // The list was rebuilt above, so conditions added since Awake still need their callback.
  BindFoundList();
}

void Actor::OnActorClick(engine::PointerEventData&) {
  IScene* scene = mSceneRoot.get();
  if (!scene) {
    engine::Debug::LogError(kNoSceneRoot + gameObject()->name());
    return;
  }
  scene->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_ActorPreClick, this);
  gameObject()->SendMessage(kActorClickMessage);
  // The scene is read again because the pre-click handlers or the click message may have cleared
  // or destroyed it.
  if (IScene* still = mSceneRoot.get())
    still->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_ActorClick, this);
  if (ActorType == ActorTypeEnum::Prop) PlaySequence();
}

void Actor::OnFound(IFound*) {
  if (!IsKey || !IsFound()) return;
  // The cooldown is asked last, so a partly found actor doesn't use it up. Further finds within
  // 1.5 seconds are dropped, as are finds before a scene is bound.
  if (!mBeFoundCoolDown || !mBeFoundCoolDown->Hit()) return;
  if (IScene* scene = mSceneRoot.get()) scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_ActorBeFound, this);
}

void Actor::SetFound() {
  for (const engine::Ref<IFound>& found : mFoundList)
    if (found) found->SetFound();
}

void Actor::SetActorToFront(engine::GameObject* node) {
  if (node) transform()->SetParent(node->transform(), true);
}

void Actor::SetActorToOriginal(engine::GameObject* node) {
  if (!node) return;
  transform()->SetParent(node->transform(), true);
  // The index counts among the children of the current parent, so the move to node has to come
  // first.
  transform()->SetSiblingIndex(mActorIndex);
}

void Actor::Show(bool value) {
  // An unchanged value stops here, so ActorShow is called only on a real change. Actors start out
  // shown.
  if (value == mShow) return;
  mShow = value;
  if (mSequenceRoot) mSequenceRoot->SetActive(value);
  if (engine::Image* body = BodyPart[0].get()) body->gameObject()->SetActive(value);
  if (ClickArea) ClickArea->gameObject()->SetActive(value);
  for (const engine::Ref<IActorInitial>& init : mActorInits)
    if (init) init->ActorShow(value);
}

// An empty list counts as not found, otherwise an actor without conditions would be found from the
// start. A condition that no longer exists counts as unmet.
bool Actor::IsFound() const {
  if (mFoundList.empty()) return false;
  for (const engine::Ref<IFound>& found : mFoundList)
    if (!found || !found->IsFound()) return false;
  return true;
}

// A key actor goes by its name in the scene record, any other by its object's name.
std::string Actor::ActorName() const { return IsKey ? Name : gameObject()->name(); }

}  // namespace vh
