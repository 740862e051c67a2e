#pragma once
// Writes a bundle: the asset files and the index made from them.
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace engine {

class BundleWriter {
 public:
  // metaJson: a JSON object of extra index values (sprite "rect", "pivot", "border",
  // "pixelsPerUnit"), or empty. False (logged) for a second asset of the same name.
  bool Add(std::string name, AssetType type, std::string data, std::string metaJson = {});
  // Writes the archive beside the target and renames it over; false (logged) on failure.
  bool Write(const std::string& path) const;

 private:
  struct Item {
    std::string name;
    AssetType type;
    std::string file;
    std::string data;
    std::string metaJson;
  };
  std::vector<Item> mItems;
};

}  // namespace engine
