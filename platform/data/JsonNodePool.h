#pragma once
// Blocks of one size for the nodes of the JSON tree: a table of 2 MB is about 175,000 nodes,
// and taking each from the general heap (and giving it back) cost a third of loading it.
// Freed blocks go to the freeing thread's list and are used again; the pool's memory is kept
// for the run. Under the address sanitizer every block comes from the heap, so it still sees
// every node.
#include <cstddef>

namespace engine {

class JsonNodePool {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size) noexcept;
};

}  // namespace engine
