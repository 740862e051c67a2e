#pragma once
// Marks a slot of an emoji scene as one for a good or a bad picture.
#include "platform/object/Component.h"

namespace vh {

class EmojiActorMark : public engine::Component {
 public:
  bool isGood = false;
};

}  // namespace vh
