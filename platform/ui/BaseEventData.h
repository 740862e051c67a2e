#pragma once
// The record every UI event carries.
namespace engine {

class EventSystem;
class GameObject;

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem = nullptr) : mEventSystem(eventSystem) {}
  virtual ~BaseEventData() = default;
  BaseEventData(const BaseEventData&) = default;
  BaseEventData& operator=(const BaseEventData&) = default;

  EventSystem* eventSystem() const { return mEventSystem; }
  // The event system's selected object at the time of the call.
  GameObject* selectedObject() const;
  bool used() const { return mUsed; }
  void Use() { mUsed = true; }
  void Reset() { mUsed = false; }

 private:
  EventSystem* mEventSystem;
  bool mUsed = false;
};

}  // namespace engine
