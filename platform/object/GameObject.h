#pragma once
// A named node of the object tree: active flag, parent, ordered children and ordered components.
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace engine {

class World;

enum class TransformKind { Plain, Rect };

class GameObject final : public Object {
 public:
  // Made active, as a root of the current world or as the last child of parent. A builder that
  // knows how many components (the transform included) the object will hold gives it the room.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr,
                            TransformKind kind = TransformKind::Plain, std::size_t componentRoom = 1);
  static GameObject* CreateUI(std::string name, GameObject* parent = nullptr) {
    return Create(std::move(name), parent, TransformKind::Rect);
  }
  ~GameObject() override;

  const std::string& name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }

  bool activeSelf() const { return mActiveSelf; }
  bool activeInHierarchy() const { return mActiveInHierarchy; }
  void SetActive(bool value);
  // Counts how often the object went inactive; tasks hosted here stop when it changes.
  unsigned deactivationCount() const { return mDeactivations; }
  bool isDestroyQueued() const { return mDestroyQueued; }

  Transform* transform() const { return mTransform; }
  GameObject* parent() const { return mParent; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return mChildren; }
  // Room for that many children, for a builder that knows them.
  void ReserveChildren(std::size_t count) { mChildren.reserve(count); }
  void SetParent(GameObject* parent);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // -1 = last
  GameObject* FindChild(std::string_view name) const;
  World* world() const { return mWorld; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->mWantsUpdate = detail::DeclaresUpdate<T>;
    raw->mWantsLateUpdate = detail::DeclaresLateUpdate<T>;
    Attach(std::move(component));
    return raw;
  }
  // For components made by a factory that set their update flags (the component registry).
  Component* AddComponent(std::unique_ptr<Component> component, bool wantsUpdate, bool wantsLateUpdate);

  const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : mComponents)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : mComponents)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Self first, then each parent; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->mParent)
      if (includeInactive || o->mActiveInHierarchy)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // Depth first from this object, each object's components in order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if ((!includeInactive && !mActiveInHierarchy) || !IsAlive()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : mChildren)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  // Named messages to this object's components, or to this subtree's active objects.
  void SendMessage(std::string_view name, const std::any& arg = {});
  void BroadcastMessage(std::string_view name, const std::any& arg = {});

 private:
  friend class World;
  friend class Component;
  friend class LayoutMarks;
  GameObject(std::string name, World* world);

  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  void CollectActiveChanges(std::vector<Ref<GameObject>>& changed);
  void Activate();
  void Deactivate();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if ((!includeInactive && !mActiveInHierarchy) || !IsAlive()) return;  // torn down, not yet freed
    for (const auto& c : mComponents)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : mChildren) child->CollectInChildren(out, includeInactive);
  }

  std::string mName;
  World* mWorld;
  GameObject* mParent = nullptr;
  Transform* mTransform = nullptr;
  std::vector<std::unique_ptr<GameObject>> mChildren;
  std::vector<std::unique_ptr<Component>> mComponents;
  bool mActiveSelf = true;
  bool mActiveInHierarchy = true;
  bool mDestroyQueued = false;
  bool mPersistent = false;
  bool mAwaitingFree = false;  // torn down, freed at the end of the destroy flush
  unsigned mDeactivations = 0;
  // Marked for the layout pass, itself or its child list, in this epoch of marks.
  std::uint64_t mLayoutMarkEpoch = 0;
  std::uint64_t mChildListMarkEpoch = 0;
};

template <class T>
T* Component::GetComponent() const {
  return mGameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return mGameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return mGameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return mGameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
