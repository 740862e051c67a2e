#include "platform/data/JsonNodePool.h"

#include <mutex>
#include <new>
#include <vector>

#include "platform/data/JsonData.h"

#if defined(__SANITIZE_ADDRESS__)
#define VH_JSON_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VH_JSON_NODE_POOL 0
#endif
#endif
#ifndef VH_JSON_NODE_POOL
#define VH_JSON_NODE_POOL 1
#endif

namespace engine {

namespace {

constexpr std::size_t kBlockSize = sizeof(JsonData);
constexpr std::size_t kBlocksPerSlab = 4096;

struct FreeBlock {
  FreeBlock* next;
};
static_assert(kBlockSize >= sizeof(FreeBlock));
static_assert(alignof(JsonData) <= alignof(std::max_align_t));

thread_local FreeBlock* tFreeList = nullptr;
thread_local char* tSlabNext = nullptr;
thread_local char* tSlabEnd = nullptr;

// Slabs are shared by every thread (a block freed on another thread is used there) and live
// as long as the process; the list keeps them reachable for the leak checker.
void* NewSlab() {
  static std::mutex* const guard = new std::mutex;
  static std::vector<void*>* const slabs = new std::vector<void*>;
  void* slab = ::operator new(kBlockSize * kBlocksPerSlab);
  std::lock_guard lock(*guard);
  slabs->push_back(slab);
  return slab;
}

}  // namespace

void* JsonNodePool::Allocate(std::size_t size) {
  if (!VH_JSON_NODE_POOL || size != kBlockSize) return ::operator new(size);
  if (FreeBlock* block = tFreeList) {
    tFreeList = block->next;
    // A tree is built node after node: the next block is fetched while this one is filled.
    if (tFreeList) __builtin_prefetch(tFreeList, 1);
    return block;
  }
  if (tSlabNext == tSlabEnd) {
    tSlabNext = static_cast<char*>(NewSlab());
    tSlabEnd = tSlabNext + kBlockSize * kBlocksPerSlab;
  }
  void* block = tSlabNext;
  tSlabNext += kBlockSize;
  return block;
}

void JsonNodePool::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!VH_JSON_NODE_POOL || size != kBlockSize) {
    ::operator delete(block);
    return;
  }
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = tFreeList;
  tFreeList = freed;
}

}  // namespace engine
