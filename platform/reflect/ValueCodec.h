#pragma once
// How each kind of field value is read from JSON and copied between live objects.
//   bool, 32/64-bit integers, float, string   JSON literals (integers range-checked)
//   enums                                     their integer value
//   Color                                     [r, g, b] or [r, g, b, a]
//   Vector2, Vector3                          [x, y], [x, y, z]
//   AnimationCurve                            [{"time", "value", "inTangent", "outTangent"}, ...]
//   std::vector<V>, std::array<V, N>          JSON arrays; null slots keep the element's default
//   Ref<T>                                    path inside the template ("" is the root, "A/B" below it), or null
//   AssetRef<T>                               {"group": bundle group, "name": asset name}, or null
//   any other class                           a nested record registered with Registry::RegisterRecord
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldCopyContext.h"
#include "platform/reflect/FieldReadContext.h"

namespace engine {

namespace detail {
// JSON access for the templates below, which cannot see the full JSON header.
bool JsonIsNull(const nlohmann::ordered_json& value);
bool JsonIsArray(const nlohmann::ordered_json& value);
std::size_t JsonSize(const nlohmann::ordered_json& value);
const nlohmann::ordered_json& JsonAt(const nlohmann::ordered_json& value, std::size_t index);
const std::string* JsonString(const nlohmann::ordered_json& value);
bool ReadAssetKey(const nlohmann::ordered_json& value, std::string& group, std::string& name, FieldReadContext& context);
std::shared_ptr<void> ResolveAsset(const std::string& group, const std::string& name, std::type_index type,
                                   FieldReadContext& context);
bool ReadRecord(std::type_index type, void* record, const nlohmann::ordered_json& value, FieldReadContext& context);
void CopyRecord(std::type_index type, const void* from, void* to, FieldCopyContext& context);
}  // namespace detail

// Nested records: any class without its own codec.
template <class V, class = void>
struct ValueCodec {
  static_assert(std::is_class_v<V>, "field type has no codec");
  static bool Read(const nlohmann::ordered_json& value, V& out, FieldReadContext& context) {
    return detail::ReadRecord(typeid(V), &out, value, context);
  }
  static void Copy(const V& from, V& to, FieldCopyContext& context) {
    to = from;  // members that are not registered fields come along as they are
    detail::CopyRecord(typeid(V), &from, &to, context);
  }
};

// Values copied as they are.
template <class V>
struct PlainCopy {
  static void Copy(const V& from, V& to, FieldCopyContext&) { to = from; }
};

#define VH_PLAIN_CODEC(V)                                                  \
  template <>                                                              \
  struct ValueCodec<V> : PlainCopy<V> {                                    \
    static bool Read(const nlohmann::ordered_json& value, V& out, FieldReadContext& context); \
  }
VH_PLAIN_CODEC(bool);
VH_PLAIN_CODEC(std::int32_t);
VH_PLAIN_CODEC(std::int64_t);
VH_PLAIN_CODEC(std::uint32_t);
VH_PLAIN_CODEC(std::uint64_t);
VH_PLAIN_CODEC(float);
VH_PLAIN_CODEC(std::string);
VH_PLAIN_CODEC(Color);
VH_PLAIN_CODEC(Vector2);
VH_PLAIN_CODEC(Vector3);
VH_PLAIN_CODEC(AnimationCurve);
#undef VH_PLAIN_CODEC

template <class E>
struct ValueCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
  static bool Read(const nlohmann::ordered_json& value, E& out, FieldReadContext& context) {
    std::int64_t raw = 0;
    if (!ValueCodec<std::int64_t>::Read(value, raw, context)) return false;
    out = static_cast<E>(raw);
    return true;
  }
};

// Elements are read in place, so references deferred into them stay valid.
template <class V>
bool ReadElements(const nlohmann::ordered_json& value, V* elements, std::size_t count, FieldReadContext& context) {
  for (std::size_t i = 0; i < count; ++i) {
    const nlohmann::ordered_json& item = detail::JsonAt(value, i);
    if (detail::JsonIsNull(item)) continue;
    FieldScope scope(context, "[" + std::to_string(i) + "]");
    ValueCodec<V>::Read(item, elements[i], context);  // a bad element keeps its default
  }
  return true;
}

template <class V>
struct ValueCodec<std::vector<V>> {
  static bool Read(const nlohmann::ordered_json& value, std::vector<V>& out, FieldReadContext& context) {
    if (!detail::JsonIsArray(value)) return context.Fail("expected an array");
    out.assign(detail::JsonSize(value), V{});
    return ReadElements(value, out.data(), out.size(), context);
  }
  static void Copy(const std::vector<V>& from, std::vector<V>& to, FieldCopyContext& context) {
    to.assign(from.size(), V{});
    for (std::size_t i = 0; i < from.size(); ++i) ValueCodec<V>::Copy(from[i], to[i], context);
  }
};

template <class V, std::size_t N>
struct ValueCodec<std::array<V, N>> {
  static bool Read(const nlohmann::ordered_json& value, std::array<V, N>& out, FieldReadContext& context) {
    if (!detail::JsonIsArray(value)) return context.Fail("expected an array");
    if (detail::JsonSize(value) > N) return context.Fail("expected at most " + std::to_string(N) + " elements");
    out = {};
    return ReadElements(value, out.data(), detail::JsonSize(value), context);
  }
  static void Copy(const std::array<V, N>& from, std::array<V, N>& to, FieldCopyContext& context) {
    for (std::size_t i = 0; i < N; ++i) ValueCodec<V>::Copy(from[i], to[i], context);
  }
};

template <class T>
struct ValueCodec<Ref<T>> {
  static bool Read(const nlohmann::ordered_json& value, Ref<T>& out, FieldReadContext& context) {
    if (detail::JsonIsNull(value)) {
      out.Reset();
      return true;
    }
    const std::string* path = detail::JsonString(value);
    if (!path) return context.Fail("expected a path text or null");
    out.Reset();
    return context.DeferRef(*path, [&out](GameObject* target) {
      if constexpr (std::is_same_v<T, GameObject>) {
        out.Reset(target);
      } else if constexpr (std::is_base_of_v<Transform, T>) {
        out.Reset(dynamic_cast<T*>(target->transform()));
      } else {
        out.Reset(target->GetComponent<T>());
      }
      return out.get() != nullptr;
    });
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, FieldCopyContext& context) {
    T* target = from.get();
    if (!target) {
      to.Reset();
      return;
    }
    Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) object = target;
    else object = dynamic_cast<Object*>(target);
    to.Reset(dynamic_cast<T*>(context.Map(object)));
  }
};

template <class T>
struct ValueCodec<AssetRef<T>> {
  static bool Read(const nlohmann::ordered_json& value, AssetRef<T>& out, FieldReadContext& context) {
    if (detail::JsonIsNull(value)) {
      out = {};
      return true;
    }
    AssetRef<T> read;
    if (!detail::ReadAssetKey(value, read.group, read.name, context)) return false;
    read.asset = std::static_pointer_cast<T>(detail::ResolveAsset(read.group, read.name, typeid(T), context));
    out = std::move(read);
    return true;
  }
  static void Copy(const AssetRef<T>& from, AssetRef<T>& to, FieldCopyContext&) { to = from; }
};

}  // namespace engine
