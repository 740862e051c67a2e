/*
 * Keeps the list of enabled layout controllers and runs those a change can affect. RebuildAll
 * takes the collected marks, copies the active controllers into a scratch buffer, narrows them to
 * the marked roots and hands them to Run; ForceRebuildLayoutImmediate selects by subtree instead
 * and leaves the marks alone. Run sorts the copies by depth and makes four sweeps over them.
 * Passes may nest, each working in its own scratch level.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <deque>

#include "platform/object/GameObject.h"
#include "platform/object/HookCall.h"
#include "platform/object/LayoutMarks.h"
#include "platform/object/RectTransform.h"
#include "platform/object/TreeVersion.h"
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
  // Removing first keeps a component from being listed twice; registering again moves it to the
  // end, which matters because list order breaks ties in Run.
  Unregister(component);
  Controllers().push_back({component, controller});
  TreeVersion::LayoutChangedAt(component->gameObject());
}

void LayoutRebuilder::Unregister(Component* component) {
  std::erase_if(Controllers(), [component](const Entry& e) { return e.component == component; });
  TreeVersion::LayoutChangedAt(component->gameObject());
}

bool LayoutRebuilder::rebuilding() { return gRebuilding; }

// The scratch of the innermost running pass; a deque keeps the outer ones in place as it grows.
class LayoutRebuilder::ScratchLevel {
 public:
  // Takes the current depth as its index and raises the counter, so a pass started from a
  // controller's hook gets the next buffer. Levels must end in reverse order of creation, which
  // scoped locals ensure.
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
  // The index is the entry's position in the given list, since the size is read before the push.
  // std::sort isn't stable, so both orders need it to break ties.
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
  // For a group and a fitter of its own size at depth 2 and a group at depth 3, setting runs
  // fitter, group, then the deeper group; gathering starts with the deeper group.
  std::sort(topDown.begin(), topDown.end(), [](const Ranked& a, const Ranked& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.ownSize != b.ownSize) return a.ownSize;
    return a.index < b.index;
  });
  // Restored rather than cleared at the end, so a nested pass doesn't make rebuilding() false
  // while the outer one is still running.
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
  // The horizontal inputs also fill LayoutGroup's child lists for the three later sweeps. Heights
  // are gathered only after widths have been set, or wrapped text would be measured at its old
  // width.
  inputs(true);
  sets(true);
  inputs(false);
  sets(false);
  gRebuilding = wasRebuilding;
}

void LayoutRebuilder::KeepThoseUnderMarkedRoots(Scratch& scratch) {
  auto& holders = scratch.holders;
  holders.clear();
  for (const Entry& e : scratch.entries) holders.push_back(e.component->gameObject());
  // Sorted by address purely for the binary searches; an object with several controllers appears
  // more than once, which doesn't affect the lookup.
  std::sort(holders.begin(), holders.end());
  auto holdsController = [&holders](const GameObject* o) {
    return std::binary_search(holders.begin(), holders.end(), o);
  };
  auto& roots = scratch.roots;
  roots.clear();
  // Climbs while the direct parent holds an active controller: a text in group A inside group B
  // under a plain panel yields B. A parent without one ends the climb, even if a controller sits
  // higher up.
  auto addRootOf = [&](const GameObject* o) {
    while (o->parent() && holdsController(o->parent())) o = o->parent();
    roots.push_back(o);
  };
  // Objects destroyed since they were marked read as null: their parents' lists were marked.
  for (const Ref<GameObject>& ref : scratch.marked)
    if (const GameObject* o = ref.get()) addRootOf(o);
  for (const Ref<GameObject>& ref : scratch.childLists)
    if (const GameObject* o = ref.get(); o && holdsController(o)) addRootOf(o);
  // Tested before the controllers that read outside their subtree are added, so marks that lead to
  // no root run nothing at all.
  if (roots.empty()) {
    scratch.entries.clear();
    return;
  }
  for (const Entry& e : scratch.entries)
    if (e.controller->readsOutsideItsSubtree()) roots.push_back(e.component->gameObject());
  std::sort(roots.begin(), roots.end());
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  // An entry stays if its own object or any ancestor is a root, so everything below a root runs
  // along with it.
  std::erase_if(scratch.entries, [&roots](const Entry& e) {
    for (const GameObject* o = e.component->gameObject(); o; o = o->parent())
      if (std::binary_search(roots.begin(), roots.end(), o)) return false;
    return true;
  });
}

void LayoutRebuilder::RebuildAll() {
  // Nothing a layout reads has changed since the last pass.
  if (LayoutMarks::empty()) return;
  ScratchLevel level(ScratchPool());
  Scratch& scratch = level.get();
  bool anywhere = false;
  LayoutMarks::Take(scratch.marked, scratch.childLists, anywhere);
  for (const Entry& e : Controllers())
    if (e.component->isActiveAndEnabled()) scratch.entries.push_back(e);
  // A change with no known object skips the narrowing, and all active controllers run.
  if (!anywhere) KeepThoseUnderMarkedRoots(scratch);
  Run(scratch);
}

// Includes controllers on the root itself, not just below it. A null root does nothing.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  ScratchLevel level(ScratchPool());
  for (const Entry& e : Controllers())
    if (e.component->isActiveAndEnabled() && IsInside(e.component->gameObject(), root->gameObject()))
      level.get().entries.push_back(e);
  Run(level.get());
}

}  // namespace engine
