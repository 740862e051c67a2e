#pragma once
// Base of everything the engine can destroy: game objects and components.
#include <cstddef>
#include <memory>
#include <new>
#include <string>

#include "platform/object/ObjectPool.h"

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Objects and components are made and freed in thousands: their memory comes from the pool.
  static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { ObjectPool::Free(block, size); }
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
    ::operator delete(block, size, align);
  }
  static void* operator new(std::size_t, void* place) noexcept { return place; }
  static void operator delete(void*, void*) noexcept {}

  int GetInstanceID() const { return mInstanceId; }
  // False once the engine has torn the object down; weak handles read this.
  bool IsAlive() const { return *mAlive; }
  const std::shared_ptr<bool>& AliveToken() const { return mAlive; }

 private:
  friend class World;
  void MarkDead() { *mAlive = false; }

  std::shared_ptr<bool> mAlive;
  int mInstanceId;
};

}  // namespace engine
