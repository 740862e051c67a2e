#include "platform/object/ObjectPool.h"

#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VH_OBJECT_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VH_OBJECT_POOL 0
#endif
#endif
#ifndef VH_OBJECT_POOL
#define VH_OBJECT_POOL 1
#endif

namespace engine {

namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kSizes = ObjectPool::kLargestBlock / kStep;
constexpr std::size_t kSlabBytes = 32 * 1024;
static_assert(kStep % alignof(std::max_align_t) == 0);

struct FreeBlock {
  FreeBlock* next;
};

// Per thread and block size: the freed blocks, and what is left of the slab being cut.
struct SizeList {
  FreeBlock* free = nullptr;
  char* next = nullptr;
  char* end = nullptr;
};
thread_local SizeList tLists[kSizes];

// Slabs are shared by every thread (a block freed on another thread is used there) and live
// as long as the process; the list keeps them reachable for the leak checker.
char* NewSlab() {
  static std::mutex* const guard = new std::mutex;
  static std::vector<void*>* const slabs = new std::vector<void*>;
  void* slab = ::operator new(kSlabBytes);
  std::lock_guard lock(*guard);
  slabs->push_back(slab);
  return static_cast<char*>(slab);
}

bool Pooled(std::size_t size) { return VH_OBJECT_POOL && size != 0 && size <= ObjectPool::kLargestBlock; }

}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
  if (!Pooled(size)) return ::operator new(size);
  const std::size_t index = (size - 1) / kStep;
  SizeList& list = tLists[index];
  if (FreeBlock* block = list.free) {
    list.free = block->next;
    return block;
  }
  const std::size_t blockSize = (index + 1) * kStep;
  if (static_cast<std::size_t>(list.end - list.next) < blockSize) {
    list.next = NewSlab();
    list.end = list.next + kSlabBytes;
  }
  void* block = list.next;
  list.next += blockSize;
  return block;
}

void ObjectPool::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!Pooled(size)) {
    ::operator delete(block);
    return;
  }
  SizeList& list = tLists[(size - 1) / kStep];
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = list.free;
  list.free = freed;
}

}  // namespace engine
