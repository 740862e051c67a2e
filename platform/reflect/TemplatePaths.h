#pragma once
// The objects of a template by their path below its root ("" is the root, "A/B" below it), as
// a walk down the path taking the first child of each name finds them. Built once per
// template, so resolving a reference costs one lookup instead of a scan per level.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct TemplateNode;

class TemplatePaths {
 public:
  // Numbers every node in depth-first order, the order Instantiate builds them in.
  void Build(const TemplateNode& root);
  // The depth-first number of the object at the path; empty and "." parts are skipped.
  std::optional<std::size_t> Find(std::string_view path) const;

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };

  void Add(const TemplateNode& node, const std::string& key, bool reachable, std::size_t& number);

  std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> mNumbers;
};

}  // namespace engine
