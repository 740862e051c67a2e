/*
 * Turns parsed SIMD values into library trees and hands out one shared tree for equal values. Hold
 * hashes the value straight from the reader's document, probes the slot table from that hash and
 * lets Same compare the candidates, so a library tree is built only when no match is found. The
 * trees live in a deque, whose elements keep their address as it grows, and the slots point into
 * it. Seal drops the slots but leaves the trees, and so the references handed out, as they were.
 */
#include "platform/reflect/TemplateValues.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/data/SimdParser.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using Type = simdjson::dom::element_type;

// The result depends on the order of folding, so [1, 2] and [2, 1] normally hash apart, just as
// Same tells them apart.
std::size_t Mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// The reader caps nesting, so the recursion below is bounded. Objects and arrays are taken out
// of the reader's results by value: a reference into a temporary result dangles.
std::size_t HashOf(simdjson::dom::element value) {
  // The kind seeds the hash, so 1 and 1.0, or an empty object and an empty array, start from
  // different values.
  const std::size_t kind = static_cast<std::size_t>(value.type());
  switch (value.type()) {
    case Type::OBJECT: {
      std::size_t hash = kind;
      const simdjson::dom::object members = value.get_object().value_unsafe();
      for (simdjson::dom::key_value_pair member : members)
        hash = Mix(Mix(hash, std::hash<std::string_view>()(member.key)), HashOf(member.value));
      return hash;
    }
    case Type::ARRAY: {
      std::size_t hash = kind;
      const simdjson::dom::array elements = value.get_array().value_unsafe();
      for (simdjson::dom::element element : elements) hash = Mix(hash, HashOf(element));
      return hash;
    }
    case Type::STRING: return Mix(kind, std::hash<std::string_view>()(value.get_string().value_unsafe()));
    case Type::INT64: return Mix(kind, std::bit_cast<std::uint64_t>(value.get_int64().value_unsafe()));
    // The reader uses this kind only for integers too large for a signed 64-bit value, so one
    // number never arrives under both integer kinds.
    case Type::UINT64: return Mix(kind, value.get_uint64().value_unsafe());
    case Type::DOUBLE: return Mix(kind, std::bit_cast<std::uint64_t>(value.get_double().value_unsafe()));
    case Type::BOOL: return Mix(kind, value.get_bool().value_unsafe() ? 1 : 0);
    case Type::NULL_VALUE: return kind;
  }
  return kind;
}

// Whether the held tree is exactly what the library's reading of the value would be: the same
// kind of number (non-negative integers read as unsigned), the same bits, the same keys in the
// same order. An object that repeats a key never matches, as its tree has fewer members.
bool Same(simdjson::dom::element value, const Json& held) {
  switch (value.type()) {
    case Type::OBJECT: {
      if (!held.is_object()) return false;
      auto it = held.begin();
      const simdjson::dom::object members = value.get_object().value_unsafe();
      for (simdjson::dom::key_value_pair member : members) {
        // Both sides advance in step: this stops when the held tree runs out first or differs, and
        // the test after the loop catches members left over in it.
        if (it == held.end() || std::string_view(it.key()) != member.key || !Same(member.value, it.value()))
          return false;
        ++it;
      }
      return it == held.end();
    }
    case Type::ARRAY: {
      if (!held.is_array()) return false;
      auto it = held.begin();
      const simdjson::dom::array elements = value.get_array().value_unsafe();
      for (simdjson::dom::element element : elements) {
        if (it == held.end() || !Same(element, *it)) return false;
        ++it;
      }
      return it == held.end();
    }
    case Type::STRING:
      return held.is_string() && held.get_ref<const std::string&>() == value.get_string().value_unsafe();
    case Type::INT64: {
      const std::int64_t number = value.get_int64().value_unsafe();
      if (number >= 0)
        return held.type() == Json::value_t::number_unsigned &&
               held.get<std::uint64_t>() == static_cast<std::uint64_t>(number);
      return held.type() == Json::value_t::number_integer && held.get<std::int64_t>() == number;
    }
    case Type::UINT64:
      return held.type() == Json::value_t::number_unsigned &&
             held.get<std::uint64_t>() == value.get_uint64().value_unsafe();
    case Type::DOUBLE:
      // Bits are compared because 0.0 == -0.0 holds for doubles, and sharing one tree between them
      // would lose a sign.
      return held.type() == Json::value_t::number_float &&
             std::bit_cast<std::uint64_t>(held.get<double>()) ==
                 std::bit_cast<std::uint64_t>(value.get_double().value_unsafe());
    case Type::BOOL: return held.is_boolean() && held.get<bool>() == value.get_bool().value_unsafe();
    case Type::NULL_VALUE: return held.is_null();
  }
  return false;
}

// A power of two, which doubling preserves, so that hash & mask reaches every slot.
constexpr std::size_t kFirstSlots = 64;

}  // namespace

const Json& TemplateValues::Hold(simdjson::dom::element value) {
  // Growing comes before the lookup: an empty table has no valid mask, and the probe below ends
  // only at a free slot. With 64 slots, 32 values fit; with 32 held, 2 * 33 = 66 exceeds 64 and
  // the table doubles.
  if (2 * (mValues.size() + 1) > mSlots.size()) Grow();
  const std::size_t hash = HashOf(value);
  const std::size_t mask = mSlots.size() - 1;
  std::size_t i = hash & mask;
  // The stored hash is compared first, so the full walk in Same runs only for likely matches. When
  // nothing matches, i is left at the free slot where the new tree is entered.
  for (; mSlots[i].value; i = (i + 1) & mask)
    if (mSlots[i].hash == hash && Same(value, *mSlots[i].value)) return *mSlots[i].value;
  Json& held = mValues.emplace_back();
  BuildLibraryTree(value, held);
  mSlots[i] = {hash, &held};
  return held;
}

void TemplateValues::Grow() {
  std::vector<Slot> old = std::move(mSlots);
  mSlots.assign(old.empty() ? kFirstSlots : 2 * old.size(), Slot{});
  const std::size_t mask = mSlots.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.value) continue;
    // The stored hash is enough to place an entry again, without reading its tree. The wider mask
    // can move it: hash 70 starts at slot 6 of 64, but at slot 70 of 128.
    std::size_t i = slot.hash & mask;
    while (mSlots[i].value) i = (i + 1) & mask;
    mSlots[i] = slot;
  }
}

// Swapping with an empty temporary releases the block, whereas clear() would keep the capacity.
void TemplateValues::Seal() { std::vector<Slot>().swap(mSlots); }

}  // namespace engine
