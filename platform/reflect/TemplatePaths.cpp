#include "platform/reflect/TemplatePaths.h"

#include <bit>
#include <functional>
#include <string>

#include "platform/reflect/TemplateNode.h"

namespace engine {

void TemplatePaths::Build(const TemplateNode& root, std::size_t nodeCount) {
  mSlots.assign(std::bit_ceil(2 * nodeCount), Slot{});
  std::size_t number = 0;
  Add(root, root.path.size(), true, number);
}

// A node's key is its path without the root's name: "" for the root, "A/B" below it.
// Children deeper than the loader reads are not in the tree, so the recursion is bounded.
void TemplatePaths::Add(const TemplateNode& node, std::size_t rootLength, bool reachable, std::size_t& number) {
  const std::string_view path = node.path;
  // Below a root without a name, paths have no prefix at all.
  const std::string_view key = rootLength == 0           ? path
                               : path.size() > rootLength ? path.substr(rootLength + 1)
                                                          : std::string_view();
  // A second child of the same name, or one whose name no path can spell, is never found,
  // and neither is anything below it.
  if (reachable) reachable = Insert(key, number);
  ++number;
  for (const TemplateNode& child : node.children) {
    const std::string_view name = child.name;
    const bool spellable = !name.empty() && name != "." && name.find('/') == std::string_view::npos;
    Add(child, rootLength, reachable && spellable, number);
  }
}

bool TemplatePaths::Insert(std::string_view key, std::size_t number) {
  const std::size_t mask = mSlots.size() - 1;
  for (std::size_t i = std::hash<std::string_view>()(key) & mask;; i = (i + 1) & mask) {
    Slot& slot = mSlots[i];
    if (!slot.used) {
      slot = {key, number, true};
      return true;
    }
    if (slot.key == key) return false;
  }
}

namespace {

// Whether the path holds an empty or "." part, which the lookup key leaves out.
bool HasSkippedParts(std::string_view path) {
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (part.empty() || part == "." || slash == path.size() - 1) return true;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return false;
}

}  // namespace

std::optional<std::size_t> TemplatePaths::Find(std::string_view path) const {
  if (mSlots.empty()) return std::nullopt;
  // Most paths are their own key; only the others are rebuilt.
  std::string rebuilt;
  if (HasSkippedParts(path)) {
    while (!path.empty()) {
      const std::size_t slash = path.find('/');
      const std::string_view part = path.substr(0, slash);
      path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
      if (part.empty() || part == ".") continue;
      if (!rebuilt.empty()) rebuilt += '/';
      rebuilt += part;
    }
    path = rebuilt;
  }
  const std::string_view key = path;
  const std::size_t mask = mSlots.size() - 1;
  for (std::size_t i = std::hash<std::string_view>()(key) & mask; mSlots[i].used; i = (i + 1) & mask)
    if (mSlots[i].key == key) return mSlots[i].number;
  return std::nullopt;
}

}  // namespace engine
