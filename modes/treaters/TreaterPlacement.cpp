/*
 * Stateless helpers that put an actor object where a slot stands. CreateFromGroup or CopyObject
 * makes the object, PlaceAtSlot moves it to the slot, and BindFoundActor readies its Actor for the
 * scene. The pointer-taking steps skip null input, so a failed creation can be passed on to
 * PlaceAtSlot.
 */
#include "modes/treaters/TreaterPlacement.h"

#include "core/resources/ResourceManager.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/reflect/Instantiate.h"
#include "scene/actor/Actor.h"
#include "scene/actor/FoundClick.h"
#include "scene/root/Scene.h"

namespace vh {

engine::GameObject* CreateFromGroup(const std::string& name, const std::string& group) {
  ResourceManager* resources = ResourceManager::GetSingleton();
  auto asset = resources ? resources->CreateResource<engine::TemplateAsset>(name, group) : nullptr;
  return asset ? engine::Instantiate(asset->get()) : nullptr;
}

engine::GameObject* CopyObject(const engine::GameObject& original) { return engine::Instantiate(original); }

void PlaceAtSlot(engine::GameObject* object, const engine::GameObject* slot, bool sibling) {
  if (!object || !slot) return;
  engine::Transform* to = object->transform();
  const engine::Transform* from = slot->transform();
  // The parent is set first because position, scale and sibling index are relative to it. The
  // slot's rotation is not copied.
  to->SetParent(from->parent(), false);
  to->SetLocalPosition(from->localPosition());
  to->SetLocalScale(from->localScale());
  if (sibling) to->SetSiblingIndex(from->GetSiblingIndex());
}

void BindFoundActor(Actor* actor, Scene* scene, bool key) {
  if (!actor) return;
  actor->IsKey = key;
  actor->Name = actor->gameObject()->name();
  // Added before Initial, and only when absent, so an object that already carries the component
  // does not get a second one.
  if (!actor->GetComponent<FoundClick>()) actor->gameObject()->AddComponent<FoundClick>();
  actor->Initial(scene);
}

void RemoveActor(Scene::ActorRefs& list, const Actor* actor) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == actor) {
      // Erasing invalidates the iterator, so the search ends here and only the first match goes.
      list.erase(it);
      return;
    }
}

std::string AssetBaseName(const std::string& name) {
  // Only the last dot counts: "a.b.c" gives "a.b", and a name without a dot comes back whole.
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// An empty part is found in any text, so it filters nothing out.
bool ContainsText(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace vh
