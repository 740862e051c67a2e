#pragma once
// The window parameter array: positional values handed unchanged from the opener to the
// window's OnCreated. Numbers, flags and enums travel as values, texts, text arrays and
// callbacks as themselves; an absent callback or array is an empty element.
#include <any>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/object/Delegate.h"

namespace vh {

using WindowParams = std::vector<std::any>;
using Action = engine::Callback<void()>;
using ActionBool = engine::Callback<void(bool)>;

// The element at index when it holds a T; null when it is missing, empty or of another type.
template <class T>
const T* ParamAt(const WindowParams& params, std::size_t index) {
  return index < params.size() ? std::any_cast<T>(&params[index]) : nullptr;
}

// An integer or enum position, given as the enum itself or as an int.
template <class E>
std::optional<E> ParamEnumAt(const WindowParams& params, std::size_t index) {
  if (const E* value = ParamAt<E>(params, index)) return *value;
  if constexpr (std::is_enum_v<E>) {
    if (const int* value = ParamAt<int>(params, index)) return static_cast<E>(*value);
  }
  return std::nullopt;
}

// A callback position; an empty element gives an empty callback.
template <class C>
C ParamCallbackAt(const WindowParams& params, std::size_t index) {
  const C* callback = ParamAt<C>(params, index);
  return callback ? *callback : C{};
}

}  // namespace vh
