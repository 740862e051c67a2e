#pragma once
// The seam through which template fields reach assets of loaded bundles; the asset layer
// installs the implementation, so this module needs no knowledge of bundles.
#include <memory>
#include <string_view>
#include <typeindex>

namespace engine {

class IAssetResolver {
 public:
  virtual ~IAssetResolver() = default;
  // The asset of exactly the given type, or null when the group is not loaded or has no such asset.
  virtual std::shared_ptr<void> ResolveAsset(std::string_view group, std::string_view name, std::type_index type) = 0;
};

// Process-wide resolver used while template fields are read; null until one is installed.
IAssetResolver* GetAssetResolver();
void SetAssetResolver(IAssetResolver* resolver);

}  // namespace engine
