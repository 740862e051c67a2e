/*
 * Runs the frame and teardown for the tree it owns. A component entering the enabled state waits
 * for its Start, then takes a slot in the update lists; leaving only nulls that slot, so a pass
 * can go on by index and the holes are squeezed out after it. Destruction is staged: Destroy
 * queues, FlushDestroys runs the hooks, marks objects dead and then frees them in a batch. Hooks
 * may call back into the world at nearly every step, so flags are set before hooks run and lists
 * are walked by index or moved out first.
 */
#include "platform/object/World.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/object/HookCall.h"
#include "platform/object/Transform.h"
#include "platform/object/TreeVersion.h"

namespace engine {
namespace {
World* gCurrent = nullptr;
}

// Keeps the world it displaces, so the destructor can make that one current again.
World::World() : mPreviousCurrent(gCurrent) { gCurrent = this; }

World::~World() {
  // Tear everything down with its hooks, then free it; a hook may make new roots.
  while (!mRoots.empty()) {
    // The size is read again each turn because a hook may append roots; the GameObject pointer
    // stays good even if the vector reallocates.
    for (std::size_t i = 0; i < mRoots.size(); ++i) {
      GameObject* root = mRoots[i].get();
      if (root->mAwaitingFree) continue;
      if (root->IsAlive()) TearDown(root);
      root->mAwaitingFree = true;
      mTornDown.push_back(root);
    }
    FreeTornDown();
  }
  if (gCurrent == this) gCurrent = mPreviousCurrent;
}

World* World::Current() { return gCurrent; }
void World::MakeCurrent() { gCurrent = this; }

GameObject* World::FindRoot(std::string_view name) const {
  for (const auto& root : mRoots)
    if (root->name() == name && !root->isDestroyQueued()) return root.get();
  return nullptr;
}

GameObject* World::AddRoot(std::unique_ptr<GameObject> object) {
  TreeVersion::LayoutChangedAt(object.get());
  object->mParent = nullptr;
  mRoots.push_back(std::move(object));
  return mRoots.back().get();
}

void World::Adopt(GameObject* parent, std::unique_ptr<GameObject> child) {
  TreeVersion::ChildListChanged(parent);
  child->mParent = parent;
  parent->mChildren.push_back(std::move(child));
}

// Hands ownership of the object to the caller; dropping the result frees the whole subtree. Null
// when the list does not hold it. The old parent has to be reported before mParent is cleared, or
// the mark would land on the roots.
std::unique_ptr<GameObject> World::Detach(GameObject* object) {
  auto& list = object->mParent ? object->mParent->mChildren : mRoots;
  auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
  if (it == list.end()) return nullptr;
  auto holder = std::move(*it);
  list.erase(it);
  TreeVersion::ChildListChanged(object->mParent);
  holder->mParent = nullptr;
  return holder;
}

void World::EnterEnabledState(Component* c) {
  TreeVersion::LayoutChangedAt(c->mGameObject);
  c->mInEnabledState = true;
  detail::CallHook([c] { c->OnEnable(); });
  // OnEnable may have disabled the component again, which clears the flag; going on would list a
  // disabled component.
  if (!c->mInEnabledState || !c->IsAlive()) return;
  // One that has started resumes updates at once. A hook that disables and re-enables its
  // component can queue it twice; RunStarts skips the second entry because mStarted is set by
  // then.
  if (c->mStarted) AddToUpdateLists(c);
  else mPendingStart.emplace_back(c);
}

void World::LeaveEnabledState(Component* c) {
  TreeVersion::LayoutChangedAt(c->mGameObject);
  c->mInEnabledState = false;
  if (c->mUpdateSlot >= 0) {
    // Erasing here would shift the slots of later components and upset a pass in progress, so the
    // entry becomes a hole for Compact.
    mUpdate[static_cast<std::size_t>(c->mUpdateSlot)] = nullptr;
    c->mUpdateSlot = -1;
    ++mUpdateHoles;
  }
  if (c->mLateUpdateSlot >= 0) {
    mLateUpdate[static_cast<std::size_t>(c->mLateUpdateSlot)] = nullptr;
    c->mLateUpdateSlot = -1;
    ++mLateUpdateHoles;
  }
  detail::CallHook([c] { c->OnDisable(); });
}

// A negative slot means not listed. The check matters when Start disables and re-enables its own
// component: EnterEnabledState lists it, then RunStarts asks again.
void World::AddToUpdateLists(Component* c) {
  if (c->mWantsUpdate && c->mUpdateSlot < 0) {
    c->mUpdateSlot = static_cast<int>(mUpdate.size());
    mUpdate.push_back(c);
  }
  if (c->mWantsLateUpdate && c->mLateUpdateSlot < 0) {
    c->mLateUpdateSlot = static_cast<int>(mLateUpdate.size());
    mLateUpdate.push_back(c);
  }
}

// Closes the holes in place, keeping order and rewriting each survivor's slot: [A, null, B]
// becomes [A, B] with B's slot going from 2 to 1. It runs after a pass, since moving entries
// during one would make the loop skip some.
void World::Compact(std::vector<Component*>& list, std::size_t& holes, int Component::*slot) {
  if (holes == 0) return;
  std::size_t out = 0;
  for (Component* c : list) {
    if (!c) continue;
    c->*slot = static_cast<int>(out);
    list[out++] = c;
  }
  list.resize(out);
  holes = 0;
}

void World::RunStarts() {
  // Components enabled by a Start get theirs in the same pass.
  while (!mPendingStart.empty()) {
    auto batch = std::move(mPendingStart);
    mPendingStart.clear();
    for (auto& ref : batch) {
      Component* c = ref.get();
      // A component disabled before its Start is dropped here; enabling it later queues it again.
      if (!c || c->mStarted || !c->mInEnabledState) continue;
      // Set before the call, so that a re-enable inside Start goes to the update lists and not
      // back to the pending ones.
      c->mStarted = true;
      detail::CallHook([c] { c->Start(); });
      if (c->IsAlive() && c->mInEnabledState) AddToUpdateLists(c);
    }
  }
}

void World::RunUpdates() {
  // Components added during the pass wait for the next frame.
  for (std::size_t i = 0, n = mUpdate.size(); i < n; ++i) {
    // The slot is read at its turn, so a component disabled by an earlier Update in this pass is
    // skipped.
    if (Component* c = mUpdate[i]) detail::CallHook([c] { c->Update(); });
  }
  Compact(mUpdate, mUpdateHoles, &Component::mUpdateSlot);
}

// The size is taken after the updates, so a started component re-enabled by an Update still gets
// its LateUpdate this frame.
void World::RunLateUpdates() {
  for (std::size_t i = 0, n = mLateUpdate.size(); i < n; ++i) {
    if (Component* c = mLateUpdate[i]) detail::CallHook([c] { c->LateUpdate(); });
  }
  Compact(mLateUpdate, mLateUpdateHoles, &Component::mLateUpdateSlot);
}

void World::Destroy(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->mDestroyQueued) return;
    go->mDestroyQueued = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("Destroying the transform component is not permitted: destroy the game object instead.");
      return;
    }
    if (c->mDestroyQueued) return;
    c->mDestroyQueued = true;
  }
  mDestroyQueue.emplace_back(object);
}

// The memory is gone on return, so the caller's pointer must not be used afterwards.
void World::DestroyImmediate(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    TearDown(go);
    FreeGameObject(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("Destroying the transform component is not permitted: destroy the game object instead.");
      return;
    }
    TearDown(c);
    FreeComponent(c);
  }
}

void World::FlushDestroys() {
  // An OnDestroy may destroy more; those go in the same pass. Each object is torn down (and
  // reads as destroyed) in turn; their memory goes together once the batch is through.
  while (!mDestroyQueue.empty()) {
    auto batch = std::move(mDestroyQueue);
    mDestroyQueue.clear();
    for (auto& ref : batch) {
      auto* go = dynamic_cast<GameObject*>(ref.get());
      // Components and null references both come this way; DestroyImmediate ignores null.
      if (!go) {
        DestroyImmediate(ref.get());
        continue;
      }
      TearDown(go);
      go->mAwaitingFree = true;
      mTornDown.push_back(go);
    }
    FreeTornDown();
  }
}

void World::FreeTornDown() {
  if (mTornDown.empty()) return;
  // Every list holding one of them is filtered once; nothing is freed until all are out, so
  // a torn-down parent and its torn-down child can be in the batch together.
  std::vector<std::vector<std::unique_ptr<GameObject>>*> lists;
  for (GameObject* object : mTornDown) {
    auto* list = object->mParent ? &object->mParent->mChildren : &mRoots;
    // Catches runs of siblings cheaply; the sort and unique below remove the repeats that were not
    // adjacent.
    if (lists.empty() || lists.back() != list) lists.push_back(list);
    TreeVersion::ChildListChanged(object->mParent);
  }
  std::sort(lists.begin(), lists.end());
  lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
  // Takes over the owners first: freeing a parent while filtering would destroy its child list,
  // which may still be waiting in lists.
  std::vector<std::unique_ptr<GameObject>> freed;
  freed.reserve(mTornDown.size());
  mTornDown.clear();
  for (auto* list : lists) {
    auto kept = list->begin();
    for (auto& entry : *list) {
      if (entry->mAwaitingFree) {
        entry->mParent = nullptr;
        freed.push_back(std::move(entry));
      } else {
        // Survivors slide down over the gaps: in [A, x, B] with x going, A stays put, B moves to
        // index 1 and the tail is erased.
        if (&*kept != &entry) *kept = std::move(entry);
        ++kept;
      }
    }
    list->erase(kept, list->end());
  }
  freed.clear();
}

void World::TearDown(GameObject* object) {
  // Every hook of the subtree runs before anything in it reads as destroyed, so an OnDestroy
  // can still reach the rest of the objects going down with it.
  RunTeardownHooks(object);
  MarkDead(object);
}

// Children go before the object's own components. The queued flag is set first, so a Destroy on
// this object from a hook does nothing.
void World::RunTeardownHooks(GameObject* object) {
  object->mDestroyQueued = true;
  for (std::size_t i = 0; i < object->mChildren.size(); ++i) RunTeardownHooks(object->mChildren[i].get());
  for (std::size_t i = 0; i < object->mComponents.size(); ++i) RunTeardownHooks(object->mComponents[i].get());
}

void World::RunTeardownHooks(Component* c) {
  if (!c->IsAlive() || c->mTornDown) return;
  // Set before the hooks, so a nested teardown cannot run them twice. OnDisable comes before
  // OnDestroy, and a component that never awoke gets no OnDestroy.
  c->mTornDown = true;
  c->mDestroyQueued = true;
  if (c->mInEnabledState) LeaveEnabledState(c);
  if (c->mAwoken) detail::CallHook([c] { c->OnDestroy(); });
}

void World::MarkDead(GameObject* object) {
  for (std::size_t i = 0; i < object->mChildren.size(); ++i) MarkDead(object->mChildren[i].get());
  for (std::size_t i = 0; i < object->mComponents.size(); ++i) object->mComponents[i]->MarkDead();
  object->Object::MarkDead();
}

void World::TearDown(Component* c) {
  RunTeardownHooks(c);
  c->MarkDead();
}

void World::FreeGameObject(GameObject* object) {
  // Torn-down objects inside this one go with it.
  std::erase_if(mTornDown, [object](const GameObject* pending) {
    for (const GameObject* o = pending; o; o = o->mParent)
      if (o == object) return true;
    return false;
  });
  auto holder = Detach(object);
  holder.reset();
}

void World::FreeComponent(Component* c) {
  // Read before the erase, which frees c.
  GameObject* owner = c->mGameObject;
  auto& list = owner->mComponents;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);  // frees c
  TreeVersion::StructureChangedAt(owner);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->mParent) object = object->mParent;
  // Set on the root because DestroySceneObjects looks at roots alone.
  object->mPersistent = true;
}

// Destroy only queues, so mRoots does not change under the loop.
void World::DestroySceneObjects() {
  for (const auto& root : mRoots)
    if (!root->mPersistent) Destroy(root.get());
}

std::vector<Component*> World::ActiveComponents() const {
  std::vector<Component*> out;
  for (const auto& root : mRoots) {
    auto part = root->GetComponentsInChildren<Component>(false);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

void World::BroadcastApplicationPause(bool paused) {
  auto active = ActiveComponents();
  // References are held because a hook may destroy a later target; each is looked up just before
  // its call.
  std::vector<Ref<Component>> targets(active.begin(), active.end());
  for (auto& ref : targets)
    if (Component* c = ref.get()) detail::CallHook([c, paused] { c->OnApplicationPause(paused); });
}

void World::BroadcastApplicationQuit() {
  auto active = ActiveComponents();
  std::vector<Ref<Component>> targets(active.begin(), active.end());
  for (auto& ref : targets)
    if (Component* c = ref.get()) detail::CallHook([c] { c->OnApplicationQuit(); });
}

// Without a current world, this and the two shorthands below do nothing.
void Destroy(Object* object) {
  if (World* w = World::Current()) w->Destroy(object);
}
void DestroyImmediate(Object* object) {
  if (World* w = World::Current()) w->DestroyImmediate(object);
}
void DontDestroyOnLoad(GameObject* object) {
  if (World* w = World::Current()) w->DontDestroyOnLoad(object);
}

}  // namespace engine
