#pragma once
// What the pair and day/night treaters do to the actors they make at run time: made outside the
// scene (so nothing registers them on its own), placed where a slot was, bound to the scene.
#include <string>

#include "platform/object/GameObject.h"
#include "scene/root/Scene.h"

namespace vh {

class Actor;

// A copy of template name of the resource group, made as a root; null when missing.
engine::GameObject* CreateFromGroup(const std::string& name, const std::string& group);
// A copy of a live object, made as a root.
engine::GameObject* CopyObject(const engine::GameObject& original);
// Under the slot's parent at the slot's local position and scale; with sibling, at its place too.
void PlaceAtSlot(engine::GameObject* object, const engine::GameObject* slot, bool sibling = false);
// An actor named after its object, found by one tap (a find counts only for a key actor),
// bound to the scene.
void BindFoundActor(Actor* actor, Scene* scene, bool key = true);
// Takes the actor out of a list of the scene; nothing when it is not there.
void RemoveActor(Scene::ActorRefs& list, const Actor* actor);
// The file name without its extension.
std::string AssetBaseName(const std::string& name);
bool ContainsText(const std::string& text, const std::string& part);

}  // namespace vh
