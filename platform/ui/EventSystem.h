#pragma once
// Routes input to the objects of the canvases: raycasts each pointer, sends the pointer, drag,
// scroll, selection and navigation events to handlers, and keeps the selected object. The
// most recently enabled event system is the current one; it processes in each frame's input phase.
#include <memory>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {

class BaseEventData;
class PointerEventData;
class StandaloneInputModule;

class EventSystem : public UIBehaviour {
 public:
  static constexpr int kDefaultDragThreshold = 10;

  EventSystem();
  ~EventSystem() override;

  static EventSystem* current();

  // Pixels a pointer must travel from its press before a drag begins.
  int pixelDragThreshold() const { return mDragThreshold; }
  void SetPixelDragThreshold(int value) { mDragThreshold = value; }
  bool sendNavigationEvents() const { return mSendNavigationEvents; }
  void SetSendNavigationEvents(bool value) { mSendNavigationEvents = value; }
  GameObject* firstSelectedGameObject() const { return mFirstSelected.get(); }
  void SetFirstSelectedGameObject(GameObject* object) { mFirstSelected = object; }

  GameObject* currentSelectedGameObject() const { return mSelected.get(); }
  // Deselects the old object and selects the new one; a call made while a selection is under way is ignored.
  void SetSelectedGameObject(GameObject* selected);
  void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);
  bool alreadySelecting() const { return mSelecting; }

  // Every hit at the event's position over all raycasters, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  // Whether the pointer (a finger id, or -1 for the mouse) is over a UI object now.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  StandaloneInputModule& inputModule() { return *mModule; }
  // One frame of event processing (the input phase calls it for the current system).
  void Process();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int mDragThreshold = kDefaultDragThreshold;
  bool mSendNavigationEvents = true;
  bool mSelecting = false;
  Ref<GameObject> mFirstSelected;
  Ref<GameObject> mSelected;
  std::unique_ptr<StandaloneInputModule> mModule;
};

}  // namespace engine
