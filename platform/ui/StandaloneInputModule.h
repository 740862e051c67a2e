#pragma once
// The event system's pointer logic: touches when fingers are down, the mouse otherwise, plus
// the selected object's update, navigation, submit and cancel from keys.
#include <map>
#include <memory>

#include "platform/ui/PointerEventData.h"

namespace engine {

class EventSystem;
struct Touch;

class StandaloneInputModule {
 public:
  explicit StandaloneInputModule(EventSystem& eventSystem) : mEventSystem(eventSystem) {}

  // Two presses on one object within this many seconds count up the click count.
  static constexpr double kDoubleClickTime = 0.3;

  void Process();
  // The live record of a pointer, or null.
  PointerEventData* GetPointerData(int pointerId) const;
  void ClearPointers() { mPointers.clear(); }

 private:
  PointerEventData& PointerData(int pointerId, bool& created);
  void Raycast(PointerEventData& data);
  void ProcessTouches();
  void ProcessMouse();
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
  void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
  void SendUpdateSelected();
  void SendNavigation();

  EventSystem& mEventSystem;
  std::map<int, std::unique_ptr<PointerEventData>> mPointers;
};

}  // namespace engine
