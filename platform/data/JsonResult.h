#pragma once
// The outcome of reading JSON: the value, or why there is none.
#include <optional>
#include <string>

namespace engine {

template <class T>
struct JsonResult {
  std::optional<T> value;
  std::string error;

  bool Ok() const { return value.has_value(); }
};

}  // namespace engine
