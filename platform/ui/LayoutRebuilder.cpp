#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/HookCall.h"
#include "platform/object/RectTransform.h"
#include "platform/object/TreeVersion.h"
#include "platform/ui/ILayoutController.h"

namespace engine {
namespace {

bool gRebuilding = false;
// The layout counter after the last full pass that itself changed nothing; 0 when none.
std::uint64_t gSettledAt = 0;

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
  TreeVersion::LayoutChanged();
}

void LayoutRebuilder::Unregister(Component* component) {
  std::erase_if(Controllers(), [component](const Entry& e) { return e.component == component; });
  TreeVersion::LayoutChanged();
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
  // A pass over an unchanged tree would set every rect to what it already is.
  if (gSettledAt == TreeVersion::layout()) return;
  const std::uint64_t before = TreeVersion::layout();
  std::vector<Entry> active;
  for (const Entry& e : Controllers())
    if (e.component->isActiveAndEnabled()) active.push_back(e);
  Run(active);
  gSettledAt = TreeVersion::layout() == before ? before : 0;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  std::vector<Entry> inside;
  for (const Entry& e : Controllers())
    if (e.component->isActiveAndEnabled() && IsInside(e.component->gameObject(), root->gameObject())) inside.push_back(e);
  Run(inside);
}

}  // namespace engine
