#pragma once
// The script handlers of one message name, run in registration order.
#include <nlohmann/json_fwd.hpp>

#include "platform/object/Delegate.h"

namespace vh {

class MessageCallback {
 public:
  using OnMessageResponseHandler = engine::Callback<void(const nlohmann::ordered_json&)>;

  // Adding appends, removing takes out the last occurrence of the same handler.
  engine::Delegate<void(const nlohmann::ordered_json&)> MessageResponse;

  void Touch(const nlohmann::ordered_json& data) const {
    if (!MessageResponse.empty()) MessageResponse.Invoke(data);
  }
};

}  // namespace vh
