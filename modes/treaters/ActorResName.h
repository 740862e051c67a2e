#pragma once
// One picture set of an untreated actor: the prefix, the set's number and an asset name per
// body part (empty where the set has none).
#include <array>
#include <string>

#include "scene/actor/ActorBase.h"

namespace vh {

struct ActorResName {
  std::string Prefix;
  std::string Middlefix;
  std::array<std::string, ActorBase::kBodyPartCount> ResNames{};

  // Files resName under the body part whose name equals part without case; a part that names
  // none (an empty part) goes to Body.
  void AddPart(const std::string& resName, const std::string& part);
};

// The shuffled picture sets of one prefix and the index of the next to hand out.
struct ResListInfo {
  int Id = 0;
  std::vector<ActorResName> ResList;
};

}  // namespace vh
