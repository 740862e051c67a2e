#pragma once
// The live object tree: root objects, the lists the frame runs, and deferred destruction.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world new objects go into; the most recently made world unless another is made current.
  static World* Current();
  void MakeCurrent();

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return mRoots; }
  GameObject* FindRoot(std::string_view name) const;

  // Marks the object; it is torn down after the frame's late updates.
  void Destroy(Object* object);
  // Tears the object down now; for tools and tests.
  void DestroyImmediate(Object* object);
  // Keeps the object's root when the scene objects are destroyed.
  void DontDestroyOnLoad(GameObject* object);
  // Destroys (deferred) every root object not kept by DontDestroyOnLoad.
  void DestroySceneObjects();

  // Frame phases, called by the frame loop in this order.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroys();

  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();

  std::size_t updateCount() const { return mUpdate.size() - mUpdateHoles; }

 private:
  friend class GameObject;
  friend class Component;

  GameObject* AddRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Detach(GameObject* object);
  void Adopt(GameObject* parent, std::unique_ptr<GameObject> child);
  void EnterEnabledState(Component* component);
  void LeaveEnabledState(Component* component);
  void AddToUpdateLists(Component* component);
  void TearDown(GameObject* object);
  void TearDown(Component* component);
  void RunTeardownHooks(GameObject* object);
  void RunTeardownHooks(Component* component);
  void MarkDead(GameObject* object);
  void FreeGameObject(GameObject* object);
  void FreeTornDown();
  void FreeComponent(Component* component);
  std::vector<Component*> ActiveComponents() const;
  static void Compact(std::vector<Component*>& list, std::size_t& holes, int Component::*slot);

  std::vector<std::unique_ptr<GameObject>> mRoots;
  std::vector<Ref<Component>> mPendingStart;
  std::vector<Component*> mUpdate;
  std::vector<Component*> mLateUpdate;
  std::size_t mUpdateHoles = 0;
  std::size_t mLateUpdateHoles = 0;
  std::vector<Ref<Object>> mDestroyQueue;
  // Objects torn down in this flush, taken out of their parents' lists together at its end so
  // that a thousand siblings leave in one pass over the list, not one pass each.
  std::vector<GameObject*> mTornDown;
  World* mPreviousCurrent = nullptr;
};

// Shorthands on the current world.
void Destroy(Object* object);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
