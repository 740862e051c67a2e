/*
 * Requests wait in one open list until Poll answers them or Abort fails them; both take a request
 * off the list before completing it.
 */
#include "tests/fuzz/support/InstantTransport.h"

#include <algorithm>

namespace vhfuzz {

std::shared_ptr<InstantTransport> InstantTransport::Install() {
  auto transport = std::make_shared<InstantTransport>();
  engine::IWebTransport::Install(transport);
  return transport;
}

void InstantTransport::Abort(engine::WebRequest& request) {
  auto found = std::find_if(mOpen.begin(), mOpen.end(), [&](const auto& open) { return open.get() == &request; });
  if (found == mOpen.end()) return;
  // This copy keeps the request alive once its list entry is erased.
  std::shared_ptr<engine::WebRequest> aborted = *found;
  mOpen.erase(found);
  aborted->Complete({.networkError = true, .error = "Request aborted"});
}

void InstantTransport::Poll() {
  std::vector<std::shared_ptr<engine::WebRequest>> answered;
  // A request started during a completion lands in the emptied list and waits for the next poll.
  answered.swap(mOpen);
  for (const auto& request : answered) {
    engine::WebRequest::Reply reply;
    reply.responseCode = 200;
    reply.statusLine = "HTTP/1.1 200 OK";
    reply.body = mBody;
    request->Complete(std::move(reply));
  }
}

}  // namespace vhfuzz
