#include "platform/reflect/TemplatePaths.h"

#include "platform/reflect/TemplateNode.h"

namespace engine {

void TemplatePaths::Build(const TemplateNode& root) {
  mNumbers.clear();
  std::size_t number = 0;
  Add(root, "", true, number);
}

// Children deeper than the loader reads are not in the tree, so the recursion is bounded.
void TemplatePaths::Add(const TemplateNode& node, const std::string& key, bool reachable, std::size_t& number) {
  // A second child of the same name, or one whose name no path can spell, is never found,
  // and neither is anything below it.
  if (reachable) reachable = mNumbers.emplace(key, number).second;
  ++number;
  for (const TemplateNode& child : node.children) {
    const std::string_view name = child.name;
    const bool spellable = !name.empty() && name != "." && name.find('/') == std::string_view::npos;
    Add(child, key.empty() ? child.name : key + "/" + child.name, reachable && spellable, number);
  }
}

std::optional<std::size_t> TemplatePaths::Find(std::string_view path) const {
  std::string key;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (!key.empty()) key += '/';
    key += part;
  }
  auto found = mNumbers.find(std::string_view(key));
  if (found == mNumbers.end()) return std::nullopt;
  return found->second;
}

}  // namespace engine
