#pragma once
// The record behind a small HUD text that shows one player value and is rewritten only when
// the value differs from the one shown last.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace vh {

template <class T>
struct PlayerDataShowItem {
  engine::Ref<engine::Text> Text;
  std::optional<T> PreValue;  // nothing until a value has been shown
  std::string Prefix;
};

using PlayerDataShowItemInt = PlayerDataShowItem<std::int32_t>;
using PlayerDataShowItemUint = PlayerDataShowItem<std::uint32_t>;
using PlayerDataShowItemFloat = PlayerDataShowItem<float>;
using PlayerDataShowItemLong = PlayerDataShowItem<std::int64_t>;

}  // namespace vh
