#pragma once
// How a record type names its JSON members, once, in a static function:
//
//   struct PlayerData {
//     float stamina = 0;
//     bool lastSceneOpen = false;
//     std::int32_t StaminaByInt() const;
//     static constexpr auto JsonMembers() {
//       return std::tuple{engine::JsonProperty("StaminaByInt", &PlayerData::StaminaByInt),
//                         engine::JsonField("stamina", &PlayerData::stamina),
//                         engine::JsonField("lastSceneOpen", &PlayerData::lastSceneOpen, engine::JsonSkip)};
//     }
//   };
//
// The mapper writes every readable property first, then every field, each group in the
// listed order; skip-marked members are neither written nor read. A property without a setter
// is written only.
#include <cstddef>
#include <string_view>

namespace engine {

enum class JsonFlags : unsigned { None = 0, Skip = 1 };
inline constexpr JsonFlags JsonSkip = JsonFlags::Skip;

template <class Owner, class Value>
struct JsonFieldMember {
  std::string_view name;
  Value Owner::*field;
  JsonFlags flags;
};

template <class Owner, class Value, class Setter>
struct JsonPropertyMember {
  std::string_view name;
  Value (Owner::*getter)() const;
  Setter setter;  // a member function taking the value, or nullptr
  JsonFlags flags;
};

template <class Owner, class Value>
constexpr JsonFieldMember<Owner, Value> JsonField(std::string_view name, Value Owner::*field,
                                                  JsonFlags flags = JsonFlags::None) {
  return {name, field, flags};
}

template <class Owner, class Value>
constexpr JsonPropertyMember<Owner, Value, std::nullptr_t> JsonProperty(std::string_view name,
                                                                        Value (Owner::*getter)() const,
                                                                        JsonFlags flags = JsonFlags::None) {
  return {name, getter, nullptr, flags};
}

template <class Owner, class Value, class Argument>
constexpr JsonPropertyMember<Owner, Value, void (Owner::*)(Argument)> JsonProperty(
    std::string_view name, Value (Owner::*getter)() const, void (Owner::*setter)(Argument),
    JsonFlags flags = JsonFlags::None) {
  return {name, getter, setter, flags};
}

// A type that lists its JSON members.
template <class T>
concept JsonRecord = requires { T::JsonMembers(); };

}  // namespace engine
