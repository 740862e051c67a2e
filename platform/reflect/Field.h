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
  explicit FieldOf(FieldInfo field) : info(std::move(field)) {}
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

// A value of a component that keeps its state private, reached through its getter and setter.
template <class T, class V>
FieldOf<T> Accessor(std::string name, V (*get)(const T&), void (*set)(T&, V)) {
  FieldInfo info;
  info.name = std::move(name);
  info.read = [get, set](void* owner, const nlohmann::ordered_json& value, FieldReadContext& context) {
    T& object = *static_cast<T*>(owner);
    V current = get(object);
    if (!ValueCodec<V>::Read(value, current, context)) return false;
    set(object, std::move(current));
    return true;
  };
  info.copy = [get, set](const void* from, void* to, FieldCopyContext& context) {
    V value = get(*static_cast<T*>(to));
    ValueCodec<V>::Copy(get(*static_cast<const T*>(from)), value, context);
    set(*static_cast<T*>(to), std::move(value));
  };
  return FieldOf<T>(std::move(info));
}

// A reference of such a component to an object or component, bound once the tree exists.
template <class T, class R>
FieldOf<T> RefAccessor(std::string name, R* (*get)(const T&), void (*set)(T&, R*)) {
  FieldInfo info;
  info.name = std::move(name);
  info.read = [set](void* owner, const nlohmann::ordered_json& value, FieldReadContext& context) {
    T* object = static_cast<T*>(owner);
    if (detail::JsonIsNull(value)) {
      set(*object, nullptr);
      return true;
    }
    const std::string* path = detail::JsonString(value);
    if (!path) return context.Fail("expected a path text or null");
    // The owner outlives the binding: both belong to the tree being built.
    return context.DeferRef(*path, [object, set](GameObject* target) {
      R* found = nullptr;
      if constexpr (std::is_same_v<R, GameObject>) found = target;
      else if constexpr (std::is_base_of_v<Transform, R>) found = dynamic_cast<R*>(target->transform());
      else found = target->GetComponent<R>();
      set(*object, found);
      return found != nullptr;
    });
  };
  info.copy = [get, set](const void* from, void* to, FieldCopyContext& context) {
    Ref<R> source(get(*static_cast<const T*>(from)));
    Ref<R> mapped;
    ValueCodec<Ref<R>>::Copy(source, mapped, context);
    set(*static_cast<T*>(to), mapped.get());
  };
  return FieldOf<T>(std::move(info));
}

}  // namespace engine
