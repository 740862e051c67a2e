/*
 * Turns a finished request into reply text and passes it to HandleReply with the request's url.
 */
#include "core/net/GameSvrCompressionCallback.h"

namespace vh {

void GameSvrCompressionCallback::FinishFunc(const engine::WebRequestPtr& request, const std::any&) {
  HandleReply(ReplyText(*request, true), request->url());
}

}  // namespace vh
