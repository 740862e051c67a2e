/*
 * Turns a bundle group, an asset name and a C++ type into an asset of a loaded bundle.
 * ResolveAsset finds the bundle, then picks the LoadAsset instance for the type; it does not load
 * bundles itself, so a group whose bundle is not loaded gives null.
 */
#include "platform/assets/BundleAssetResolver.h"

#include <typeinfo>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AudioClipAsset.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/assets/TextAsset.h"

namespace engine {
namespace {

template <class T>
std::shared_ptr<void> LoadAs(AssetBundle& bundle, std::string_view name) {
  // Cast to the asked class before erasing, so the caller's cast back is exact.
  return std::static_pointer_cast<void>(bundle.LoadAsset<T>(name));
}

}  // namespace

void BundleAssetResolver::Install() {
  // SetAssetResolver gets this object's address, so it is static and outlives the call.
  static BundleAssetResolver resolver;
  SetAssetResolver(&resolver);
}

std::shared_ptr<void> BundleAssetResolver::ResolveAsset(std::string_view group, std::string_view name,
                                                        std::type_index type) {
  auto bundle = AssetBundle::FindLoaded(group);
  if (!bundle) return nullptr;
  if (type == typeid(TextAsset)) return LoadAs<TextAsset>(*bundle, name);
  if (type == typeid(SpriteAsset)) return LoadAs<SpriteAsset>(*bundle, name);
  if (type == typeid(AudioClipAsset)) return LoadAs<AudioClipAsset>(*bundle, name);
  if (type == typeid(TemplateAsset)) return LoadAs<TemplateAsset>(*bundle, name);
  if (type == typeid(DataAsset)) return LoadAs<DataAsset>(*bundle, name);
  // Types are compared exactly, so asking for the base class Asset ends here with null.
  return nullptr;
}

}  // namespace engine
