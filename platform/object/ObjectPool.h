#pragma once
// Memory for engine objects and their alive flags. Loading a scene or window makes thousands of
// objects, components and flags, and tearing it down frees them all; taken from the general heap
// each was a request of its own, and the heap then sorted through every freed one on the next
// large request. Blocks come in sizes of 16-byte steps; a freed block goes to the freeing
// thread's list of its size and is used again. The pool's memory is kept for the run. Under the
// address sanitizer every block comes from the heap, so use after free is still caught.
#include <cstddef>
#include <new>

namespace engine {

class ObjectPool {
 public:
  static constexpr std::size_t kLargestBlock = 512;  // larger requests go to the heap

  static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size) noexcept;
};

// For shared state of engine objects (std::allocate_shared).
template <class T>
struct ObjectPoolAllocator {
  using value_type = T;
  ObjectPoolAllocator() = default;
  template <class U>
  ObjectPoolAllocator(const ObjectPoolAllocator<U>&) {}  // NOLINT: rebinding is implicit
  static_assert(alignof(T) <= alignof(std::max_align_t));
  T* allocate(std::size_t n) { return static_cast<T*>(ObjectPool::Allocate(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { ObjectPool::Free(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const ObjectPoolAllocator<U>&) const { return true; }
};

}  // namespace engine
