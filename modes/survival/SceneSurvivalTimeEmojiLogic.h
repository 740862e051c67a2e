#pragma once
// A survival round with the rules of its one-scene twin: matching actors found in groups.
#include "modes/timed/TimeEmojiRules.h"
#include "modes/survival/SceneSurvivalTimeLogic.h"

namespace vh {

class SceneSurvivalTimeEmojiLogic : public TimeEmojiRules<SceneSurvivalTimeLogic> {
 public:
  static constexpr const char* kTypeName = "SceneSurvivalTimeEmojiLogic";
};

}  // namespace vh
