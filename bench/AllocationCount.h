#pragma once
// Counts heap allocations: the program's operator new is replaced. Include it in one file of a
// benchmark program only; read AllocationCount() before and after the code measured.
#include <atomic>
#include <cstdlib>
#include <new>

// The replaced operators pair malloc with free; the compiler cannot see that across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace benchalloc {
inline std::atomic<long> gAllocations{0};
inline long AllocationCount() { return gAllocations.load(); }
}  // namespace benchalloc

void* operator new(std::size_t size) {
  benchalloc::gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
