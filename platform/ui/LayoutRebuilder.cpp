#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <deque>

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

// The scratch of the innermost running pass; a deque keeps the outer ones in place as it grows.
class LayoutRebuilder::ScratchLevel {
 public:
  explicit ScratchLevel(std::deque<Scratch>& pool) : mPool(pool), mLevel(Depth()++) {
    if (mPool.size() <= mLevel) mPool.emplace_back();
    mPool[mLevel].entries.clear();
  }
  ~ScratchLevel() { --Depth(); }
  ScratchLevel(const ScratchLevel&) = delete;
  ScratchLevel& operator=(const ScratchLevel&) = delete;
  Scratch& get() { return mPool[mLevel]; }

 private:
  static size_t& Depth() {
    static size_t depth = 0;
    return depth;
  }
  std::deque<Scratch>& mPool;
  size_t mLevel;
};

std::deque<LayoutRebuilder::Scratch>& LayoutRebuilder::ScratchPool() {
  static std::deque<Scratch> pool;
  return pool;
}

void LayoutRebuilder::Run(Scratch& scratch) {
  if (scratch.entries.empty()) return;
  auto& byDepth = scratch.deepestFirst;
  byDepth.clear();
  for (const Entry& e : scratch.entries)
    byDepth.push_back({Depth(e.component->gameObject()), e.controller->controlsOwnSize(),
                       static_cast<int>(byDepth.size()), e});
  // Deepest first for the inputs; parents first for setting, fitters of their own size before the
  // rest of their depth. Ties keep the given order.
  std::sort(byDepth.begin(), byDepth.end(), [](const Ranked& a, const Ranked& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
  });
  auto& topDown = scratch.topDown;
  topDown.assign(byDepth.begin(), byDepth.end());
  std::sort(topDown.begin(), topDown.end(), [](const Ranked& a, const Ranked& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.ownSize != b.ownSize) return a.ownSize;
    return a.index < b.index;
  });
  bool wasRebuilding = gRebuilding;
  gRebuilding = true;
  auto inputs = [&](bool horizontal) {
    for (Ranked& ranked : byDepth) {
      Entry& e = ranked.entry;
      detail::CallHook([&] {
        horizontal ? e.controller->CalculateLayoutInputHorizontal() : e.controller->CalculateLayoutInputVertical();
      });
    }
  };
  auto sets = [&](bool horizontal) {
    for (Ranked& ranked : topDown) {
      Entry& e = ranked.entry;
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
  ScratchLevel level(ScratchPool());
  for (const Entry& e : Controllers())
    if (e.component->isActiveAndEnabled()) level.get().entries.push_back(e);
  Run(level.get());
  gSettledAt = TreeVersion::layout() == before ? before : 0;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  ScratchLevel level(ScratchPool());
  for (const Entry& e : Controllers())
    if (e.component->isActiveAndEnabled() && IsInside(e.component->gameObject(), root->gameObject()))
      level.get().entries.push_back(e);
  Run(level.get());
}

}  // namespace engine
