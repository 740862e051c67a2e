/*
 * Holds the process-wide transport; Current creates a CurlTransport whenever the slot is empty, so
 * after installing null the next call starts a fresh one.
 */
#include "platform/net/IWebTransport.h"

#include "platform/net/CurlTransport.h"

namespace engine {

namespace {
std::shared_ptr<IWebTransport>& Slot() {
  static std::shared_ptr<IWebTransport> slot;
  return slot;
}
}  // namespace

std::shared_ptr<IWebTransport> IWebTransport::Current() {
  if (!Slot()) Slot() = std::make_shared<CurlTransport>();
  return Slot();
}

void IWebTransport::Install(std::shared_ptr<IWebTransport> transport) { Slot() = std::move(transport); }

}  // namespace engine
