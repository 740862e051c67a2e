#pragma once
// A text asset named by bundle group and asset name in the start scene, found when it is first
// read: the start scene is built before any bundle is loaded.
#include <memory>
#include <string>

#include "platform/assets/TextAsset.h"

namespace vh::ads {

struct TextResource {
  std::string group;
  std::string name;
  // Found on first read, or set directly.
  std::shared_ptr<engine::TextAsset> asset;

  // Null when the group is not loaded or has no such text.
  const engine::TextAsset* Get();
};

}  // namespace vh::ads
