#pragma once
// A field naming an asset by bundle group and asset name, holding the asset once resolved.
#include <memory>
#include <string>

namespace engine {

template <class T>
struct AssetRef {
  std::string group;
  std::string name;
  std::shared_ptr<T> asset;  // null when unresolved or not found

  T* get() const { return asset.get(); }
  T* operator->() const { return asset.get(); }
  explicit operator bool() const { return asset != nullptr; }
};

}  // namespace engine
