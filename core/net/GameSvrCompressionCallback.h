#pragma once
// The wait object of a game-server message whose reply is zlib-compressed.
#include "core/net/GameSvrCallback.h"

namespace vh {

class GameSvrCompressionCallback final : public GameSvrCallback {
 public:
  void FinishFunc(const engine::WebRequestPtr& request, const std::any& userData) override;
};

}  // namespace vh
