#pragma once
// Field tables of registered types: Field("Speed", &Mover::Speed) names a member; the table of
// a type T may also list members of T's bases.
#include <string>
#include <type_traits>
#include <utility>

#include "platform/reflect/FieldInfo.h"
#include "platform/reflect/ValueCodec.h"

namespace engine {

template <class O, class V>
struct MemberField {
  std::string name;
  V O::*member;
};

template <class O, class V>
MemberField<O, V> Field(std::string name, V O::*member) {
  return {std::move(name), member};
}

// A field of T, its owner erased to void* that points at a T.
template <class T>
struct FieldOf {
  template <class O, class V>
    requires std::is_base_of_v<O, T>
  FieldOf(MemberField<O, V> field)  // NOLINT: tables list Field(...) entries directly
  {
    V O::*member = field.member;
    info.name = std::move(field.name);
    info.read = [member](void* owner, const nlohmann::ordered_json& value, FieldReadContext& context) {
      return ValueCodec<V>::Read(value, static_cast<T*>(owner)->*member, context);
    };
    info.copy = [member](const void* from, void* to, FieldCopyContext& context) {
      ValueCodec<V>::Copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, context);
    };
  }
  FieldInfo info;
};

}  // namespace engine
