#pragma once
// Resolves template asset references (bundle group + asset name) through the loaded bundles.
// Install() makes it the process-wide resolver of platform/reflect.
#include "platform/reflect/IAssetResolver.h"

namespace engine {

class BundleAssetResolver final : public IAssetResolver {
 public:
  static void Install();

  std::shared_ptr<void> ResolveAsset(std::string_view group, std::string_view name, std::type_index type) override;
};

}  // namespace engine
