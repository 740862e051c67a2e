/*
 * Keeps a list of enabled event systems, the selected object and the merged raycast order, and
 * leaves pointer processing to the input module it owns. Process hands each frame to that module,
 * RaycastAll gathers hits from the enabled raycasters, and selection changes go out through
 * ExecuteEvents. OnEnable and OnDisable must stay paired, since they balance both the list and the
 * UiFrameHooks count.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/UiFrameHooks.h"

namespace engine {
namespace {

std::vector<EventSystem*>& Enabled() {
  static std::vector<EventSystem*> systems;
  return systems;
}

}  // namespace

EventSystem::EventSystem() : mModule(std::make_unique<StandaloneInputModule>(*this)) {}
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().back(); }

void EventSystem::OnEnable() {
  Enabled().push_back(this);
  UiFrameHooks::Acquire();
}

void EventSystem::OnDisable() {
  // Leaving the list first means current() already gives the previously enabled system, or null,
  // while ClearPointers runs.
  std::erase(Enabled(), this);
  mModule->ClearPointers();
  UiFrameHooks::Release();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  BaseEventData data(this);
  SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& data) {
  if (mSelecting) return;  // selecting from inside a select or deselect handler
  if (selected == mSelected.get()) return;
  mSelecting = true;
  ExecuteEvents::Execute(mSelected.get(), data, ExecuteEvents::deselectHandler);
  // Changed between the two events: a deselect handler still reads the old object as selected, a
  // select handler the new one. Either may be null, which Execute skips.
  mSelected = selected;
  ExecuteEvents::Execute(selected, data, ExecuteEvents::selectHandler);
  mSelecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
  results.clear();
  auto raycasters = GraphicRaycaster::all();  // a raycast changes nothing, but handlers may
  for (auto* r : raycasters)
    if (r->isActiveAndEnabled()) r->Raycast(data, results);
  // Overlay wins before any sorting order, so an overlay hit of order 0 precedes a camera hit of
  // order 5. Full ties keep the order in which their raycasters were enabled.
  std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.distance < b.distance;
  });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  PointerEventData* data = mModule->GetPointerData(pointerId);
  return data && data->pointerEnter;
}

void EventSystem::Start() {
  if (mFirstSelected) SetSelectedGameObject(mFirstSelected.get());
}

void EventSystem::Process() { mModule->Process(); }

}  // namespace engine
