#pragma once
// A component on a game object, with the engine's lifecycle hooks.
#include <any>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/object/Object.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return mGameObject; }
  Transform* transform() const;

  // Behaviours can be switched off; a disabled component gets no Start, Update or LateUpdate.
  bool enabled() const { return mEnabled; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  // Lifecycle hooks, in frame order.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Named messages: answer the names this type handles and return true; the default answers none.
  virtual bool ReceiveMessage(std::string_view /*name*/, const std::any& /*arg*/) { return false; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class World;

  GameObject* mGameObject = nullptr;
  bool mEnabled = true;
  bool mAwoken = false;
  bool mStarted = false;
  bool mInEnabledState = false;  // OnEnable ran and OnDisable has not yet
  bool mDestroyQueued = false;
  bool mTornDown = false;
  bool mWantsUpdate = true;
  bool mWantsLateUpdate = true;
  int mUpdateSlot = -1;
  int mLateUpdateSlot = -1;
};

namespace detail {
// Whether T declares its own Update/LateUpdate, so the world calls only those that do.
template <class T>
constexpr bool DeclaresUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
constexpr bool DeclaresLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
}  // namespace detail

}  // namespace engine
