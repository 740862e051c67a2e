// Answer payloads of the maker SDK's native side: the input is read as a session, an error, a
// product list and an order list, as the components read the answers that carry them.
#include <cstdint>
#include <string_view>

#include "platform/sdk/MorvaleError.h"
#include "platform/sdk/MorvaleProduct.h"
#include "platform/sdk/MorvaleSession.h"
#include "platform/sdk/MorvaleSubscriptProduct.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view payload(reinterpret_cast<const char*>(data), size);
  if (auto session = engine::MorvaleSession::Parse(payload)) (void)session->Describe();
  (void)engine::MorvaleError::Parse(payload);
  (void)engine::MorvaleProduct::ParseList(payload);
  (void)engine::MorvaleSubscriptProduct::ParseList(payload);
  return 0;
}
