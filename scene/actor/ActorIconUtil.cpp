/*
 * Builds an icon by copying the actor's picture, hanging the copy under the same actor and
 * collecting the copy's images into a new ActorIcon. FindChild does the collecting by name, so the
 * names of the copied children decide which slots are filled.
 */
#include "scene/actor/ActorIconUtil.h"

#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/reflect/Instantiate.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ActorIcon.h"
#include "ui/screen/UIUtility.h"

namespace vh {

ActorIcon* ActorIconUtil::CreateActorIcon(Actor* actor, float offset) {
  if (!actor) return nullptr;
  engine::Transform* root = actor->transform();
  engine::GameObject* source = nullptr;
  // Walks from the end and stops at the first match, so the later of two matching children wins.
  for (int i = root->childCount() - 1; i >= 0 && !source; --i) {
    engine::GameObject* child = root->GetChild(i)->gameObject();
    if (child->name() == kBodyChild || child->name() == kSequencesChild) source = child;
  }
  if (!source) return nullptr;

  engine::GameObject* copy = engine::Instantiate(*source, nullptr);
  if (!copy) return nullptr;
  copy->SetName(kIconName);
  copy->transform()->SetParent(root, true);
  UIUtility::SetZero(copy);
  if (offset != kKeepPivot)
    if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform()))
      rect->SetPivot({rect->pivot().x, offset});

  auto* icon = copy->AddComponent<ActorIcon>();
  auto imageOf = [](engine::Transform* found) {
    return found ? found->gameObject()->GetComponent<engine::Image>() : nullptr;
  };
  for (int i = 0; i < ActorBase::kBodyPartCount; ++i) {
    // Slot 2 is looked up as "ArmL" for an actor and as "seq_2" for a prop. A name that is not
    // found leaves its slot empty, which ActorIcon::Color skips.
    const std::string name = actor->ActorType == ActorBase::ActorTypeEnum::Actor
                                 ? std::string(ActorBase::BodyPartNameText(static_cast<ActorBase::BodyPartName>(i)))
                                 : kSequenceImagePrefix + std::to_string(i);
    if (engine::Image* image = imageOf(FindChild(copy->transform(), name))) icon->BodyPart[static_cast<size_t>(i)] = image;
  }
  // The icon is handed back inactive, so the caller has to activate it.
  copy->SetActive(false);
  return icon;
}

engine::Transform* ActorIconUtil::FindChild(engine::Transform* transform, std::string_view name) {
  if (!transform) return nullptr;
  // Only descendants are compared, never the starting transform itself; among duplicate names the
  // first one reached is returned.
  for (int i = 0; i < transform->childCount(); ++i) {
    engine::Transform* child = transform->GetChild(i);
    if (child->gameObject()->name() == name) return child;
    if (engine::Transform* deeper = FindChild(child, name)) return deeper;
  }
  return nullptr;
}

}  // namespace vh
