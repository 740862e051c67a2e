/*
 * Maps each codec outcome to a fixed English phrase; a value that matches no enumerator falls out
 * of the switch and yields "unknown".
 */
#include "platform/crypto/CodecResult.h"

namespace engine {

std::string_view CodecResultName(CodecResult result) {
  switch (result) {
    case CodecResult::Ok:
      return "ok";
    case CodecResult::DamagedInput:
      return "damaged input";
    case CodecResult::TruncatedInput:
      return "truncated input";
    case CodecResult::StreamError:
      return "stream error";
    case CodecResult::Failure:
      return "codec failure";
  }
  return "unknown";
}

}  // namespace engine
