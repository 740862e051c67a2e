/*
 * Resolves a text asset on first successful read and keeps it; a failed lookup is not kept, so a
 * later read tries again.
 */
#include "shell/ads/TextResource.h"

#include <typeinfo>

#include "platform/reflect/IAssetResolver.h"

namespace vh::ads {

const engine::TextAsset* TextResource::Get() {
  if (asset) return asset.get();
  engine::IAssetResolver* resolver = engine::GetAssetResolver();
  if (!resolver || name.empty()) return nullptr;
  asset = std::static_pointer_cast<engine::TextAsset>(resolver->ResolveAsset(group, name, typeid(engine::TextAsset)));
  return asset.get();
}

}  // namespace vh::ads
