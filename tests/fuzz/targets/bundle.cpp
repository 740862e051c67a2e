// The bundle reader: a zip archive with its "index.json" of asset names, types, entry paths and
// sprite values. Every asset the index names is loaded as its type, then the bundle unloaded.
#include <cstdint>
#include <string>

#include "platform/assets/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::shared_ptr<engine::AssetBundle> bundle =
      engine::AssetBundle::LoadFromMemory("fuzzbundle", std::string(reinterpret_cast<const char*>(data), size));
  if (!bundle) return 0;
  for (const engine::AssetEntry& entry : bundle->entries()) {
    bundle->LoadAsset(entry.name, entry.type);
    bundle->LoadAsset(entry.name, engine::AssetType::Bytes);
  }
  bundle->Unload();
  return 0;
}
