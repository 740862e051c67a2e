// The composite text formatter: the input's first part is a format filled from a fixed set of
// arguments of every kind; the second part is a value spec applied to each argument alone.
#include <cstdint>
#include <limits>
#include <string>

#include "platform/data/StringFormat.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::FormatArg kArgs[] = {
      engine::FormatArg(std::int64_t{-1234567}),
      engine::FormatArg(std::numeric_limits<std::int64_t>::min()),
      engine::FormatArg(std::numeric_limits<std::uint64_t>::max()),
      engine::FormatArg(3.14159),
      engine::FormatArg(-0.0),
      engine::FormatArg(1e300),
      engine::FormatArg(std::numeric_limits<double>::quiet_NaN()),
      engine::FormatArg(-std::numeric_limits<double>::infinity()),
      engine::FormatArg(0.1f),
      engine::FormatArg("text"),
      engine::FormatArg(true),
  };
  vhfuzz::FuzzInput input(data, size);
  std::string_view format = input.TakePart();
  std::string_view spec = input.TakePart();
  engine::StringFormat::FormatArgs(format, kArgs);
  for (const engine::FormatArg& arg : kArgs) engine::StringFormat::ToString(arg, spec);
  return 0;
}
