/*
 * Keeps the tree of objects and turns changes of active state into component hooks. A node is
 * owned by its parent's child list or by the world's roots, so a move takes it out and hands it
 * back as a unique pointer. A change of active flag or parent first settles mActiveInHierarchy
 * over the subtree, then activates or deactivates the objects that changed. Hooks may change the
 * tree or the flags again, so state is tested anew after they run.
 */
#include "platform/object/GameObject.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/object/HookCall.h"
#include "platform/object/RectTransform.h"
#include "platform/object/TreeVersion.h"
#include "platform/object/World.h"

namespace engine {

GameObject::GameObject(std::string name, World* world) : mName(std::move(name)), mWorld(world) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent, TransformKind kind, std::size_t componentRoom) {
  World* world = parent ? parent->mWorld : World::Current();
  if (!world) {
    Debug::LogError("GameObject::Create with no world");
    return nullptr;
  }
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), world));
  GameObject* raw = object.get();
  raw->mComponents.reserve(componentRoom);
  // Set before the transform is attached, because Attach decides from this flag whether Awake runs
  // now or waits for the first activation.
  raw->mActiveInHierarchy = !parent || parent->mActiveInHierarchy;
  if (kind == TransformKind::Rect) raw->AddComponent<RectTransform>();
  else raw->AddComponent<Transform>();
  if (parent) world->Adopt(parent, std::move(object));
  else world->AddRoot(std::move(object));
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->mGameObject = this;
  // The first transform attached stays the object's transform; Create attaches one before the
  // caller can add anything.
  if (!mTransform) mTransform = dynamic_cast<Transform*>(raw);
  mComponents.push_back(std::move(component));
  TreeVersion::StructureChangedAt(this);
  if (!mActiveInHierarchy) return;
  raw->mAwoken = true;
  detail::CallHook([raw] { raw->Awake(); });
  // Awake may have destroyed or disabled the component, switched the object off, or already
  // brought the component into the enabled state, so each of these is tested after it.
  if (raw->IsAlive() && raw->mEnabled && mActiveInHierarchy && !raw->mInEnabledState) mWorld->EnterEnabledState(raw);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, bool wantsUpdate, bool wantsLateUpdate) {
  Component* raw = component.get();
  // The flags must be in place before Attach, which may run Awake and enter the enabled state at
  // once.
  raw->mWantsUpdate = wantsUpdate;
  raw->mWantsLateUpdate = wantsLateUpdate;
  Attach(std::move(component));
  return raw;
}

void GameObject::SetActive(bool value) {
  if (mActiveSelf == value) return;
  mActiveSelf = value;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  TreeVersion::LayoutChangedAt(this);
  // The whole subtree takes its new state first, so hooks see it settled (a parent's Awake
  // finds its children active).
  std::vector<Ref<GameObject>> changed;
  CollectActiveChanges(changed);
  for (auto& ref : changed) {
    // An object destroyed by an earlier hook in this loop reads as null here.
    GameObject* object = ref.get();
    if (!object) continue;
    // Goes by the flag as it is now, since an earlier hook may have switched this object again.
    if (object->mActiveInHierarchy) object->Activate();
    else object->Deactivate();
  }
}

void GameObject::CollectActiveChanges(std::vector<Ref<GameObject>>& changed) {
  bool now = mActiveSelf && (!mParent || mParent->mActiveInHierarchy);
  // Descendants depend on this node only through its flag, so an unchanged flag ends the walk. A
  // child with mActiveSelf false under a parent that turns active stays false and its subtree is
  // skipped.
  if (now == mActiveInHierarchy) return;
  mActiveInHierarchy = now;
  changed.emplace_back(this);
  for (auto& child : mChildren) child->CollectActiveChanges(changed);
}

void GameObject::Activate() {
  // By index: a hook may add components.
  for (std::size_t i = 0; i < mComponents.size() && mActiveInHierarchy; ++i) {
    Component* c = mComponents[i].get();
    // A component attached while the object was inactive gets its Awake here, and later
    // activations pass it by.
    if (!c->mAwoken) {
      c->mAwoken = true;
      detail::CallHook([c] { c->Awake(); });
    }
    if (c->mEnabled && !c->mInEnabledState && !c->mDestroyQueued && mActiveInHierarchy) mWorld->EnterEnabledState(c);
  }
}

void GameObject::Deactivate() {
  ++mDeactivations;
  for (std::size_t i = 0; i < mComponents.size(); ++i) {
    Component* c = mComponents[i].get();
    if (c->mInEnabledState) mWorld->LeaveEnabledState(c);
  }
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == mParent) return;
  // Walks up from the new parent; meeting this object on the way means the move would close a
  // loop. A null parent skips the walk.
  for (GameObject* p = parent; p; p = p->mParent) {
    if (p == this) {
      Debug::LogError("Cannot make an object a child of itself or of its own descendant: " + mName);
      return;
    }
  }
  auto self = mWorld->Detach(this);
  if (parent) mWorld->Adopt(parent, std::move(self));
  else mWorld->AddRoot(std::move(self));
  TreeVersion::StructureChangedAt(this);
  // The new parent may differ in active state from the old one, so the flags are worked out again
  // once the move is done.
  RefreshActiveInHierarchy();
  for (auto* c : GetComponentsInChildren<Component>(true)) {
    detail::CallHook([c] { c->OnTransformParentChanged(); });
  }
}

int GameObject::GetSiblingIndex() const {
  const auto& list = mParent ? mParent->mChildren : mWorld->mRoots;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = mParent ? mParent->mChildren : mWorld->mRoots;
  int from = GetSiblingIndex();
  if (from < 0) return;
  int last = static_cast<int>(list.size()) - 1;
  // With four siblings, both -1 and 9 give index 3.
  int to = (index < 0 || index > last) ? last : index;
  if (from == to) return;
  auto self = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  // The index counts in the list after the removal, so it is the final place: moving A to 2 in A B
  // C D leaves B C D, then gives B C A D.
  list.insert(list.begin() + to, std::move(self));
  TreeVersion::ChildListChanged(mParent);
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& child : mChildren)
    if (child->mName == name && child->IsAlive()) return child.get();
  return nullptr;
}

void GameObject::SendMessage(std::string_view name, const std::any& arg) {
  for (std::size_t i = 0; i < mComponents.size(); ++i) {
    Component* c = mComponents[i].get();
    if (!c->IsAlive()) continue;
    detail::CallHook([&] { c->ReceiveMessage(name, arg); });
  }
}

void GameObject::BroadcastMessage(std::string_view name, const std::any& arg) {
  // An inactive or torn down object stops the message for its whole subtree, whereas SendMessage
  // called directly also reaches components of an inactive object.
  if (!mActiveInHierarchy || !IsAlive()) return;
  SendMessage(name, arg);
  for (std::size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->BroadcastMessage(name, arg);
}

}  // namespace engine
