#pragma once
// State of one copy of a live tree: maps each source object and component to its copy so that
// references inside the tree point into the copy.
#include <unordered_map>

namespace engine {

class Object;
class Registry;

class FieldCopyContext {
 public:
  explicit FieldCopyContext(const Registry& registry) : mRegistry(&registry) {}

  const Registry& registry() const { return *mRegistry; }
  void Add(const Object* source, Object* copy) { mMap[source] = copy; }
  // The copy of an object of the source tree, or the object itself when it lies outside.
  Object* Map(Object* source) const {
    auto it = mMap.find(source);
    return it == mMap.end() ? source : it->second;
  }

 private:
  const Registry* mRegistry;
  std::unordered_map<const Object*, Object*> mMap;
};

}  // namespace engine
