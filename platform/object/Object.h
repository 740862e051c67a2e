#pragma once
// Base of everything the engine can destroy: game objects and components.
#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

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
