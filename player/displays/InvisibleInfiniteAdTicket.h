#pragma once
// Hides its object for players with the unlimited-advert-ticket right (an advert mark, say).
#include "platform/object/Component.h"

namespace vh {

class InvisibleInfiniteAdTicket : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace vh
