#pragma once
// One asset of a bundle's index.
#include <cstdint>
#include <string>

#include "platform/assets/Asset.h"

namespace engine {

struct AssetEntry {
  std::string name;
  AssetType type = AssetType::Bytes;
  std::string file;         // entry of the archive
  std::uint64_t size = 0;   // uncompressed bytes of the file
};

}  // namespace engine
