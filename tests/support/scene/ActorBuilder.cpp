/*
 * Assembles an actor object from an ActorSpec and imitates a tap on it. Build creates the image
 * parts, click area and extra components under an inactive object, adds the actor last, fills in
 * its fields and only then activates it.
 */
#include "tests/support/scene/ActorBuilder.h"

#include <string>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "scene/actor/FoundClick.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vhtest {
namespace {

engine::Image* PartImage(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* part = engine::GameObject::CreateUI(name, parent);
  part->AddComponent<engine::CanvasGroup>();
  return part->AddComponent<engine::Image>();
}

}  // namespace

vh::Actor* ActorBuilder::Build(engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::CreateUI(mSpec.name, parent);
  // Kept inactive until the end, so activation finds the fields already set.
  object->SetActive(false);
  std::array<engine::Ref<engine::Image>, vh::ActorBase::kBodyPartCount> parts{};
  engine::GameObject* sequenceRoot = nullptr;
  int valid = 1;
  if (mSpec.sequenceImages == 0) {
    // The image sits one level down, on a "Body" object inside the "Body" child.
    parts[0] = PartImage("Body", engine::GameObject::CreateUI("Body", object));
  } else {
    sequenceRoot = engine::GameObject::CreateUI("Sequences", object);
    valid = mSpec.sequenceImages;
    // With sequenceImages at 3 this fills parts 0 to 2 with seq_0 to seq_2 and leaves the rest
    // empty. The count must not exceed kBodyPartCount, the size of the array.
    for (int i = 0; i < valid; ++i) parts[static_cast<size_t>(i)] = PartImage("seq_" + std::to_string(i), sequenceRoot);
  }
  engine::GameObject* area = mSpec.clickArea ? engine::GameObject::CreateUI("ClickArea", object) : nullptr;
  vh::ClickArea* clickArea = area ? area->AddComponent<vh::ClickArea>() : nullptr;
  if (mSpec.foundClick) object->AddComponent<vh::FoundClick>();
  for (const auto& extra : mExtra) extra(object);
  auto* actor = object->AddComponent<vh::Actor>();
  actor->IsKey = mSpec.isKey;
  actor->Name = mSpec.name;
  actor->ClickArea = clickArea;
  actor->BodyPart = parts;
  actor->ValidBodyPartCount = valid;
  actor->mSequenceRoot = sequenceRoot;
  actor->ActorType = sequenceRoot ? vh::ActorBase::ActorTypeEnum::Prop : vh::ActorBase::ActorTypeEnum::Actor;
  actor->SequenceType = mSpec.sequenceType;
  object->SetActive(true);
  return actor;
}

// Sends the press before the click through the click area's own binding, bypassing the event
// system. An actor without a click area is ignored.
void Tap(vh::Actor* actor) {
  if (!actor || !actor->ClickArea) return;
  auto* binding = vh::DynamicEventGameObject::Get(actor->ClickArea->gameObject());
  engine::PointerEventData data;
  binding->OnPointerDown(data);
  binding->OnPointerClick(data);
}

}  // namespace vhtest
