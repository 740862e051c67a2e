#pragma once
// Composite formatting: "{index[,alignment][:spec]}" items filled from the arguments, "{{" and
// "}}" for braces. Specs are those of ValueFormatter. A malformed format never throws: one
// error is logged and the text made up to the fault is returned.
#include <span>
#include <string>
#include <string_view>

#include "platform/data/FormatArg.h"

namespace engine {

class StringFormat {
 public:
  static std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

  template <class... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return FormatArgs(format, {});
    } else {
      const FormatArg list[] = {FormatArg(args)...};
      return FormatArgs(format, list);
    }
  }

  // One value as its own text by a spec ("F2", "P0", "0.0"); a spec the value cannot take is
  // logged and gives the value's plain text.
  static std::string ToString(const FormatArg& value, std::string_view spec);
};

}  // namespace engine
