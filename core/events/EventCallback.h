#pragma once
// The handlers of one scene event name, run in registration order.
#include <any>

#include "platform/object/Delegate.h"

namespace vh {

class EventCallback {
 public:
  // A handler of one untyped payload; handlers bound to the same object and operation are the same.
  using OnEventResponseHandler = engine::Callback<void(const std::any&)>;

  // Adding appends, removing takes out the last occurrence; a running call keeps its list.
  engine::Delegate<void(const std::any&)> EventResponse;

  void Touch(const std::any& data) const {
    if (!EventResponse.empty()) EventResponse.Invoke(data);
  }
};

}  // namespace vh
