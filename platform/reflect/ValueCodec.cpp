/*
 * Reads JSON field values into typed C++ values and reports mismatches through the context's Fail.
 * The single-value codecs check the whole value before assigning, so a failed read leaves the
 * target as it was. Records work differently: ReadRecord and CopyRecord look the type up in the
 * registry and run each field's own function on the object in place. The detail functions give the
 * header's templates access to JSON and assets without the full JSON header.
 */
#include "platform/reflect/ValueCodec.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/log/Debug.h"
#include "platform/reflect/IAssetResolver.h"
#include "platform/reflect/Registry.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;
}

namespace detail {

bool JsonIsNull(const Json& value) { return value.is_null(); }
bool JsonIsArray(const Json& value) { return value.is_array(); }
std::size_t JsonSize(const Json& value) { return value.size(); }
// The index must be below JsonSize, as the library does not check it for a const array.
const Json& JsonAt(const Json& value, std::size_t index) { return value[index]; }
// The pointer leads into the JSON value itself, so it lasts only as long as that value; any other
// kind gives null.
const std::string* JsonString(const Json& value) { return value.is_string() ? value.get_ptr<const std::string*>() : nullptr; }

// Both texts are checked before either output is written. Null is an error here, so the caller has
// to handle it first.
bool ReadAssetKey(const Json& value, std::string& group, std::string& name, FieldReadContext& context) {
  if (!value.is_object()) return context.Fail("expected {\"group\", \"name\"} or null");
  auto g = value.find("group");
  auto n = value.find("name");
  if (g == value.end() || !g->is_string() || n == value.end() || !n->is_string())
    return context.Fail("an asset reference needs the texts \"group\" and \"name\"");
  group = g->get<std::string>();
  name = n->get<std::string>();
  return true;
}

// The caller casts the result to its own type without a check, so the resolver must return an
// object of exactly the type asked for. A missing asset is only a warning: the read still
// succeeds, keeping group and name with a null asset.
std::shared_ptr<void> ResolveAsset(const std::string& group, const std::string& name, std::type_index type,
                                   FieldReadContext& context) {
  // A checking pass neither loads anything nor warns; null here does not mean the asset is
  // missing.
  if (context.checking()) return nullptr;
  IAssetResolver* resolver = context.assets();
  std::shared_ptr<void> asset = resolver ? resolver->ResolveAsset(group, name, type) : nullptr;
  if (!asset) Debug::LogWarning(context.Where() + ": asset '" + name + "' of group '" + group + "' not found");
  return asset;
}

// The record pointer must point to an object of the given type, since nothing here can verify it.
// Members absent from the JSON keep the values the record already had, and true is returned even
// when single fields failed.
bool ReadRecord(std::type_index type, void* record, const Json& value, FieldReadContext& context) {
  const RecordType* recordType = context.registry().FindRecord(type);
  if (!recordType) return context.Fail(std::string("record type not registered: ") + type.name());
  if (!value.is_object()) return context.Fail("expected an object for record '" + recordType->name + "'");
  for (auto it = value.begin(); it != value.end(); ++it) {
    // Lives for one member, so its key is in the context both for the unknown-field failure and
    // for the field's own read.
    FieldScope scope(context, it.key());
    const FieldInfo* field = recordType->FindField(it.key());
    if (!field) {
      context.Fail("unknown field of record '" + recordType->name + "'");
      continue;
    }
    field->read(record, it.value(), context);
  }
  return true;
}

// The record codec assigns the whole object before calling this, so an unregistered type simply
// keeps that plain copy. For registered types the fields are copied again with the context, which
// a Ref needs to be mapped to its new target.
void CopyRecord(std::type_index type, const void* from, void* to, FieldCopyContext& context) {
  const RecordType* recordType = context.registry().FindRecord(type);
  if (!recordType) return;
  for (const auto& field : recordType->fields) field.copy(from, to, context);
}

}  // namespace detail

namespace {

template <class I>
bool ReadInteger(const Json& value, I& out, FieldReadContext& context) {
  // This test must come first: the library counts unsigned numbers as integers too, and values
  // above the signed 64-bit maximum would be misread below. For example, 3000000000 fails for
  // int32, whose maximum is 2147483647, but fits uint32.
  if (value.is_number_unsigned()) {
    auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return context.Fail("integer out of range");
    out = static_cast<I>(v);
    return true;
  }
  // Reached by negative numbers and by non-negative ones stored as signed, which happens in trees
  // built in code, so the upper bound is checked here as well.
  if (value.is_number_integer()) {
    auto v = value.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<I>) {
      // Must precede the cast below, which would turn -1 into 18446744073709551615 and let it pass
      // for uint64.
      if (v < 0) return context.Fail("integer out of range");
      if (static_cast<std::uint64_t>(v) > std::numeric_limits<I>::max()) return context.Fail("integer out of range");
    } else {
      if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max())
        return context.Fail("integer out of range");
    }
    out = static_cast<I>(v);
    return true;
  }
  return context.Fail("expected an integer");
}

// Writes only as many floats as the array holds, so the caller's initial values stand in for the
// optional ones. The caller's buffer must have room for maxCount.
bool ReadFloats(const Json& value, float* out, std::size_t minCount, std::size_t maxCount, FieldReadContext& context) {
  if (!value.is_array() || value.size() < minCount || value.size() > maxCount)
    return context.Fail("expected an array of " + std::to_string(minCount) +
                        (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
  // All items are checked before the first write; converting a text to float would throw.
  for (const auto& item : value)
    if (!item.is_number()) return context.Fail("expected numbers");
  for (std::size_t i = 0; i < value.size(); ++i) out[i] = value[i].get<float>();
  return true;
}

}  // namespace

bool ValueCodec<bool>::Read(const Json& value, bool& out, FieldReadContext& context) {
  if (!value.is_boolean()) return context.Fail("expected true or false");
  out = value.get<bool>();
  return true;
}

bool ValueCodec<std::int32_t>::Read(const Json& value, std::int32_t& out, FieldReadContext& context) {
  return ReadInteger(value, out, context);
}
bool ValueCodec<std::int64_t>::Read(const Json& value, std::int64_t& out, FieldReadContext& context) {
  return ReadInteger(value, out, context);
}
bool ValueCodec<std::uint32_t>::Read(const Json& value, std::uint32_t& out, FieldReadContext& context) {
  return ReadInteger(value, out, context);
}
bool ValueCodec<std::uint64_t>::Read(const Json& value, std::uint64_t& out, FieldReadContext& context) {
  return ReadInteger(value, out, context);
}

bool ValueCodec<float>::Read(const Json& value, float& out, FieldReadContext& context) {
  // Integers are accepted as well, and the value is narrowed to float.
  if (!value.is_number()) return context.Fail("expected a number");
  out = value.get<float>();
  return true;
}

bool ValueCodec<std::string>::Read(const Json& value, std::string& out, FieldReadContext& context) {
  if (!value.is_string()) return context.Fail("expected a text");
  out = value.get<std::string>();
  return true;
}

bool ValueCodec<Color>::Read(const Json& value, Color& out, FieldReadContext& context) {
  // Alpha starts at 1, so [0.2, 0.4, 0.6] reads as an opaque colour.
  float c[4] = {0, 0, 0, 1};
  if (!ReadFloats(value, c, 3, 4, context)) return false;
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

bool ValueCodec<Vector2>::Read(const Json& value, Vector2& out, FieldReadContext& context) {
  float v[2] = {};
  if (!ReadFloats(value, v, 2, 2, context)) return false;
  out = {v[0], v[1]};
  return true;
}

bool ValueCodec<Vector3>::Read(const Json& value, Vector3& out, FieldReadContext& context) {
  float v[3] = {};
  // Two numbers are enough: [3, 4] gives (3, 4, 0).
  if (!ReadFloats(value, v, 2, 3, context)) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

// Keys are gathered aside in document order, and one bad key rejects the whole curve, leaving the
// old one in place.
bool ValueCodec<AnimationCurve>::Read(const Json& value, AnimationCurve& out, FieldReadContext& context) {
  if (!value.is_array()) return context.Fail("expected an array of keys");
  std::vector<Keyframe> keys;
  for (const auto& key : value) {
    if (!key.is_object()) return context.Fail("expected keys {\"time\", \"value\", \"inTangent\", \"outTangent\"}");
    Keyframe k;
    // The pointers lead into this round's k, so the table is made anew for each key. A member
    // missing from the JSON keeps the Keyframe default, and members with other names are ignored.
    const std::pair<const char*, float*> parts[] = {
        {"time", &k.time}, {"value", &k.value}, {"inTangent", &k.inTangent}, {"outTangent", &k.outTangent}};
    for (const auto& [name, slot] : parts) {
      auto it = key.find(name);
      if (it == key.end()) continue;
      if (!it->is_number()) return context.Fail(std::string("key member '") + name + "' is not a number");
      *slot = it->get<float>();
    }
    keys.push_back(k);
  }
  out = AnimationCurve(std::move(keys));
  return true;
}

}  // namespace engine
