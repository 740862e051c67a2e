#pragma once
// The objects of a template by their path below its root ("" is the root, "A/B" below it), as
// a walk down the path taking the first child of each name finds them. Built once per
// template, so resolving a reference costs one lookup instead of a scan per level.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct TemplateNode;

class TemplatePaths {
 public:
  // Numbers every node in depth-first order, the order Instantiate builds them in. The paths
  // are read from the nodes, which must stay where they are while this is used.
  void Build(const TemplateNode& root, std::size_t nodeCount);
  // The depth-first number of the object at the path; empty and "." parts are skipped.
  std::optional<std::size_t> Find(std::string_view path) const;

 private:
  struct Slot {
    std::string_view key;
    std::size_t number = 0;
    bool used = false;
  };

  void Add(const TemplateNode& node, std::size_t rootLength, bool reachable, std::size_t& number);
  // False when the key is already there: the first object of a path keeps it.
  bool Insert(std::string_view key, std::size_t number);

  // Open addressing with linear probing, at most half full: one block for all paths.
  std::vector<Slot> mSlots;
};

}  // namespace engine
