#pragma once
// The timed emoji scene: matching actors found in groups, the mission counting pairs.
#include "modes/timed/SceneTimeLogic.h"
#include "modes/timed/TimeEmojiRules.h"

namespace vh {

class SceneTimeEmojiLogic : public TimeEmojiRules<SceneTimeLogic> {
 public:
  static constexpr const char* kTypeName = "SceneTimeEmojiLogic";
};

}  // namespace vh
