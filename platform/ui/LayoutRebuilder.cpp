#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/HookCall.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/ILayoutController.h"

namespace engine {
namespace {

bool gRebuilding = false;

int Depth(const GameObject* o) {
  int depth = 0;
  for (o = o->parent(); o; o = o->parent()) ++depth;
  return depth;
}

bool IsInside(const GameObject* o, const GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

}  // namespace

std::vector<LayoutRebuilder::Entry>& LayoutRebuilder::Controllers() {
  static std::vector<Entry> controllers;
  return controllers;
}

void LayoutRebuilder::Register(Component* component, ILayoutController* controller) {
  Unregister(component);
  Controllers().push_back({component, controller});
}

void LayoutRebuilder::Unregister(Component* component) {
  std::erase_if(Controllers(), [component](const Entry& e) { return e.component == component; });
}

bool LayoutRebuilder::rebuilding() { return gRebuilding; }

void LayoutRebuilder::Run(std::vector<Entry>& entries) {
  if (entries.empty()) return;
  std::vector<std::pair<int, Entry>> byDepth;
  byDepth.reserve(entries.size());
  for (const Entry& e : entries) byDepth.emplace_back(Depth(e.component->gameObject()), e);
  // Deepest first for the inputs; parents first for setting.
  std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  bool wasRebuilding = gRebuilding;
  gRebuilding = true;
  auto inputs = [&](bool horizontal) {
    for (auto& byDepthEntry : byDepth) {
      Entry& e = byDepthEntry.second;  // a named reference: clang 14 cannot capture a structured binding
      detail::CallHook([&] {
        horizontal ? e.controller->CalculateLayoutInputHorizontal() : e.controller->CalculateLayoutInputVertical();
      });
    }
  };
  auto topDown = byDepth;
  std::stable_sort(topDown.begin(), topDown.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second.controller->controlsOwnSize() && !b.second.controller->controlsOwnSize();
  });
  auto sets = [&](bool horizontal) {
    for (auto& topDownEntry : topDown) {
      Entry& e = topDownEntry.second;
      detail::CallHook([&] { horizontal ? e.controller->SetLayoutHorizontal() : e.controller->SetLayoutVertical(); });
    }
  };
  inputs(true);
  sets(true);
  inputs(false);
  sets(false);
  gRebuilding = wasRebuilding;
}

void LayoutRebuilder::RebuildAll() {
  std::vector<Entry> active;
  for (const Entry& e : Controllers())
    if (e.component->isActiveAndEnabled()) active.push_back(e);
  Run(active);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  std::vector<Entry> inside;
  for (const Entry& e : Controllers())
    if (e.component->isActiveAndEnabled() && IsInside(e.component->gameObject(), root->gameObject())) inside.push_back(e);
  Run(inside);
}

}  // namespace engine
