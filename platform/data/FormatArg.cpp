/*
 * Passes a float through its shortest round-trip text, where a plain cast would hold 0.1f as
 * 0.10000000149011612.
 */
#include "platform/data/FormatArg.h"

#include <charconv>

namespace engine {

FormatArg::FormatArg(float value) {
  char buffer[32];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double wide = value;
  std::from_chars(buffer, written.ptr, wide);
  mValue = wide;
}

}  // namespace engine
