#pragma once
// Untreated actors and scene assets as the treater scenes hold them: an actor whose pictures a
// treater chooses by prefix, with images for the body and head (and its icon's), and a scene
// bundle of named sprites and actor templates.
#include <string>
#include <utility>
#include <vector>

#include "platform/object/GameObject.h"
#include "scene/actor/Actor.h"

namespace vhtest {

struct UntreatedSpec {
  std::string name;
  std::string prefix;
  bool isKey = true;
  bool icon = false;
};

// Built under parent (the scene's actors node), registered with the scene as it wakes.
vh::Actor* BuildUntreated(engine::GameObject* parent, const UntreatedSpec& spec);
// A one-tap actor template named name (for the pair and day/night treaters' groups).
std::string ActorTemplateJson(const std::string& name);
// Writes a bundle of sprites (tiny pictures) and templates into the streaming folder.
void WriteAssetBundle(const std::string& group, const std::vector<std::string>& sprites,
                      const std::vector<std::pair<std::string, std::string>>& templates = {});

}  // namespace vhtest
