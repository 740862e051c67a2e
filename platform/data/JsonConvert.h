/*
 * The specialisations share three static functions, Write, AppendText and Read, and those for
 * containers call the ones of their element type, so a nested type is resolved at compile time
 * down to its scalars. Read stops at the first mismatch: the innermost converter sets the message,
 * and the enclosing ones add their key or index to the path as the calls return. By then the
 * output may be partly filled. Write and AppendText must be changed together, or the direct text
 * no longer matches the tree's.
 */
#pragma once
// Conversions between C++ values and JsonData, one specialisation per kind of value: integers
// of every width, float and double, bool, texts, optional values, sequences, maps keyed by
// text or integer, JsonData itself and records that list their members (JsonMembers.h).
// Reading never defaults a value silently: a JSON value of the wrong type is an error.
// AppendText writes the text Write's tree would write, without building the tree; member is
// the key of the nearest enclosing member, for the error line of a number JSON cannot hold.
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/data/JsonData.h"
#include "platform/data/JsonMembers.h"
#include "platform/data/JsonTextWriter.h"
#include "platform/data/RepeatedKeys.h"

namespace engine {

// Where reading stopped and why.
struct JsonMapError {
  // Stays empty when the root value itself is at fault; Text then gives the message alone.
  std::string path;
  std::string message;

  // Returns false so that a converter can report and leave in one statement. The path is left to
  // the callers, which know the key or index.
  template <class Node>
  bool Fail(std::string_view expected, const Node& found) {
    message = "expected " + std::string(expected) + ", found " + std::string(JsonTypeName(found.GetJsonType()));
    return false;
  }
  // Called on the way out of a failed member, so the path reads from the root down.
  void Enter(std::string_view segment) {
    // Segments are put in front, innermost first. A bad "id" in element 2 of "items" grows from
    // "id" to "[2].id" to "items[2].id"; a path that starts with a bracket gets no dot before it.
    if (!path.empty() && path.front() != '[') path.insert(path.begin(), '.');
    path.insert(0, segment);
  }
  std::string Text() const { return path.empty() ? message : path + ": " + message; }

  static std::string_view JsonTypeName(JsonType type) {
    switch (type) {
      case JsonType::Object: return "object";
      case JsonType::Array: return "array";
      case JsonType::String: return "string";
      case JsonType::Integer: return "integer";
      case JsonType::Double: return "number";
      case JsonType::Boolean: return "boolean";
      default: return "null";
    }
  }
};

// Declared without a body, so a type that no specialisation covers fails to compile.
template <class T>
struct JsonConvert;

// bool is an integral type in C++ too, but has its own specialisation, which accepts nothing but a
// JSON boolean.
template <std::integral T>
  requires(!std::same_as<T, bool>)
struct JsonConvert<T> {
  static JsonData Write(T value) { return JsonData(value); }
  static void AppendText(T value, std::string& out, std::string_view) {
    jsontext::AppendInteger(static_cast<std::int64_t>(value), out);
  }
  // Every integer is held as 64 bits; a narrower field takes the low bits.
  template <class Node>
  static bool Read(const Node& in, T& out, JsonMapError& error) {
    if (!in.IsInteger()) return error.Fail("an integer", in);
    // No range check is made: 300 read into a std::uint8_t gives 300 - 256 = 44 and still
    // succeeds.
    out = static_cast<T>(in.GetLong());
    return true;
  }
};

template <std::floating_point T>
struct JsonConvert<T> {
  static JsonData Write(T value) { return JsonData(Widened(value)); }
  static void AppendText(T value, std::string& out, std::string_view member) {
    jsontext::AppendNumber(Widened(value), member, out);
  }
  // A number past the type's range would read as infinity, which JSON cannot write back.
  template <class Node>
  static bool Read(const Node& in, T& out, JsonMapError& error) {
    // Integers are accepted as well, so a whole number written without a decimal point can fill a
    // floating-point field.
    if (!in.IsDouble() && !in.IsInteger()) return error.Fail("a number", in);
    double value = in.GetDouble();
    // For a float, 1e39 is beyond the largest value of about 3.4e38 and fails here, before the
    // narrowing cast. The type was right and the value was not, so the message is set directly and
    // not through Fail.
    if (std::abs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
      error.message = "number out of range: " + in.ToJson(true);
      return false;
    }
    out = static_cast<T>(value);
    return true;
  }

 private:
  static double Widened(T value) {
    if constexpr (std::same_as<T, float>) {
      // The float's own shortest text, so 0.1f is written as 0.1 and reads back the same.
      char buffer[32];
      auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
      // Starts as the plain widening, so wide holds a usable value even if from_chars stores
      // nothing. A direct cast of 0.1f would be written as 0.10000000149011612.
      double wide = value;
      std::from_chars(buffer, written.ptr, wide);
      return wide;
    } else {
      return static_cast<double>(value);
    }
  }
};

template <>
struct JsonConvert<bool> {
  static JsonData Write(bool value) { return JsonData(value); }
  static void AppendText(bool value, std::string& out, std::string_view) { out += value ? "true" : "false"; }
  template <class Node>
  static bool Read(const Node& in, bool& out, JsonMapError& error) {
    if (!in.IsBoolean()) return error.Fail("a boolean", in);
    out = in.GetBoolean();
    return true;
  }
};

template <>
struct JsonConvert<std::string> {
  static JsonData Write(const std::string& value) { return JsonData(value); }
  static void AppendText(const std::string& value, std::string& out, std::string_view) {
    jsontext::AppendString(value, out);
  }
  // Null reads as an empty text; a field that must tell them apart is an optional text.
  template <class Node>
  static bool Read(const Node& in, std::string& out, JsonMapError& error) {
    if (in.IsNull()) {
      out.clear();
      return true;
    }
    if (!in.IsString()) return error.Fail("a string", in);
    out = in.GetString();
    return true;
  }
};

template <>
struct JsonConvert<JsonData> {
  static JsonData Write(const JsonData& value) { return value; }
  static void AppendText(const JsonData& value, std::string& out, std::string_view) { value.AppendJson(out); }
  // Has no failing path, so a JsonData field takes a value of whatever type the text holds.
  template <class Node>
  static bool Read(const Node& in, JsonData& out, JsonMapError&) {
    if constexpr (std::same_as<Node, JsonData>) {
      out = in;
    } else {
      out = in.ToJsonData();
    }
    return true;
  }
};

template <class T>
struct JsonConvert<std::optional<T>> {
  static JsonData Write(const std::optional<T>& value) { return value ? JsonConvert<T>::Write(*value) : JsonData(); }
  static void AppendText(const std::optional<T>& value, std::string& out, std::string_view member) {
    if (value) {
      JsonConvert<T>::AppendText(*value, out, member);
    } else {
      // An empty optional is written as null and not left out, because the enclosing record or map
      // has already appended the member's name.
      out += "null";
    }
  }
  template <class Node>
  static bool Read(const Node& in, std::optional<T>& out, JsonMapError& error) {
    // Null empties the optional. A member that is absent from a record does not get here, so its
    // optional keeps the value it had.
    if (in.IsNull()) {
      out.reset();
      return true;
    }
    // Read into a local first, so a failure leaves out as it was; T therefore has to be
    // default-constructible.
    T value{};
    if (!JsonConvert<T>::Read(in, value, error)) return false;
    out = std::move(value);
    return true;
  }
};

// std::string also has push_back and clear, and is ruled out so that a text is not taken for an
// array of characters.
template <class T>
concept JsonSequence = requires(T sequence, typename T::value_type value) {
  sequence.push_back(value);
  sequence.clear();
} && !std::same_as<T, std::string>;

template <JsonSequence T>
struct JsonConvert<T> {
  using Element = typename T::value_type;
  static JsonData Write(const T& sequence) {
    JsonData array = JsonData::NewArray();
    for (const Element& element : sequence) array.Add(JsonConvert<Element>::Write(element));
    return array;
  }
  static void AppendText(const T& sequence, std::string& out, std::string_view member) {
    out += '[';
    bool first = true;
    for (const Element& element : sequence) {
      if (!first) out += ',';
      first = false;
      // Elements have no name of their own, so the enclosing member's name is passed on for the
      // error line.
      JsonConvert<Element>::AppendText(element, out, member);
    }
    out += ']';
  }
  // Null reads as empty.
  template <class Node>
  static bool Read(const Node& in, T& out, JsonMapError& error) {
    // Cleared before the type check, so the old elements are gone even when the read fails;
    // elements read before a bad one stay in out.
    out.clear();
    if (in.IsNull()) return true;
    if (!in.IsArray()) return error.Fail("an array", in);
    for (std::size_t i = 0; i < in.Count(); ++i) {
      Element element{};
      if (!JsonConvert<Element>::Read(in.At(i), element, error)) {
        error.Enter("[" + std::to_string(i) + "]");
        return false;
      }
      out.push_back(std::move(element));
    }
    return true;
  }
};

// Asking for mapped_type and map[key] keeps out sets and multimaps. Keys must be text or integers,
// since a JSON member name has to be turned back into one.
template <class T>
concept JsonMap = requires(T map, typename T::key_type key) {
  typename T::mapped_type;
  map[key];
  map.clear();
} && (std::same_as<typename T::key_type, std::string> ||
      (std::integral<typename T::key_type> && !std::same_as<typename T::key_type, bool>));

// Member names are the keys as text; integer keys are written in decimal.
template <JsonMap T>
struct JsonConvert<T> {
  using Key = typename T::key_type;
  using Mapped = typename T::mapped_type;
  static JsonData Write(const T& map) {
    JsonData object = JsonData::NewObject();
    for (const auto& [key, value] : map) {
      if constexpr (std::same_as<Key, std::string>) {
        object.AddMember(key, JsonConvert<Mapped>::Write(value));
      } else {
        object.AddMember(std::to_string(key), JsonConvert<Mapped>::Write(value));
      }
    }
    return object;
  }
  static void AppendText(const T& map, std::string& out, std::string_view) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : map) {
      if (!first) out += ',';
      first = false;
      if constexpr (std::same_as<Key, std::string>) {
        jsontext::AppendString(key, out);
        out += ':';
        // From here down the map's key is the nearest member name, in place of the one the caller
        // passed.
        JsonConvert<Mapped>::AppendText(value, out, key);
      } else {
        // Kept in a variable because AppendText receives the name as a view, which has to stay
        // valid during the call.
        const std::string name = std::to_string(key);
        jsontext::AppendString(name, out);
        out += ':';
        JsonConvert<Mapped>::AppendText(value, out, name);
      }
    }
    out += '}';
  }
  // Null reads as empty.
  template <class Node>
  static bool Read(const Node& in, T& out, JsonMapError& error) {
    out.clear();
    if (in.IsNull()) return true;
    if (!in.IsObject()) return error.Fail("an object", in);
    // Names that parse to the same key, such as "7" and "07" for an integer key, end up as one
    // entry with the later value.
    for (std::size_t i = 0; i < in.Count(); ++i) {
      const std::string_view name = in.KeyAt(i);
      Key key{};
      if constexpr (std::same_as<Key, std::string>) {
        key = std::string(name);
      } else {
        auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), key);
        // The number must span the whole name: "12x" stops early, "+5" and " 5" do not parse, and
        // "300" is out of range for an 8-bit key. Each of them is an error, not a skipped member.
        if (name.empty() || failure != std::errc() || end != name.data() + name.size()) {
          error.message = "member name is not a number in range";
          error.Enter(name);
          return false;
        }
      }
      Mapped value{};
      if (!JsonConvert<Mapped>::Read(in.At(i), value, error)) {
        error.Enter(name);
        return false;
      }
      // Members written from an ordered map come in its order: the end is the place to try.
      out.insert_or_assign(out.end(), std::move(key), std::move(value));
    }
    return true;
  }
};

template <JsonRecord T>
struct JsonConvert<T> {
  static JsonData Write(const T& record) {
    JsonData object = JsonData::NewObject();
    // Goes over the member table twice, properties first and then fields, each in table order. In
    // either pass the WriteMember overload for the other kind compiles to an empty body.
    std::apply(
        [&](const auto&... members) {
          (WriteMember<true>(members, record, object), ...);
          (WriteMember<false>(members, record, object), ...);
        },
        T::JsonMembers());
    return object;
  }
  static void AppendText(const T& record, std::string& out, std::string_view) {
    // A repeated name is written once, in the first one's place, as the tree does it.
    if (!NamesAreUnique()) {
      Write(record).AppendJson(out);
      return;
    }
    out += '{';
    bool first = true;
    // The same two passes as in Write. They share first, so the comma between the last property
    // and the first field is right even when one pass writes nothing.
    std::apply(
        [&](const auto&... members) {
          (AppendMember<true>(members, record, out, first), ...);
          (AppendMember<false>(members, record, out, first), ...);
        },
        T::JsonMembers());
    out += '}';
  }

  // Members the record does not list are ignored; absent ones keep the constructor's value.
  template <class Node>
  static bool Read(const Node& in, T& out, JsonMapError& error) {
    // Null leaves the record as it was, unlike texts, sequences and maps, which it empties.
    if (in.IsNull()) return true;
    if (!in.IsObject()) return error.Fail("an object", in);
    std::size_t cursor = 0;
    // The fold with && stops at the first member that fails; those read before it have already
    // been stored. The one cursor runs through the whole table.
    return std::apply(
        [&](const auto&... members) { return (ReadMember(members, in, cursor, out, error) && ...); },
        T::JsonMembers());
  }

 private:
  static bool NamesAreUnique() {
    // Worked out once per record type and then kept, which relies on JsonMembers giving the same
    // names on each call.
    static const bool unique = std::apply(
        [](const auto&... members) {
          // Skipped members are compared too. A clash with one of them merely sends AppendText
          // through the tree, which leaves the skipped member out as well.
          const std::string_view names[] = {members.name...};
          for (std::size_t i = 0; i < std::size(names); ++i)
            for (std::size_t j = 0; j < i; ++j)
              if (names[i] == names[j]) return false;
          return true;
        },
        T::JsonMembers());
    return unique;
  }

  template <bool Properties, class Owner, class Value>
  static void AppendMember(const JsonFieldMember<Owner, Value>& member, const T& record, std::string& out,
                           bool& first) {
    if constexpr (!Properties) {
      if (member.flags != JsonFlags::Skip) {
        AppendName(member.name, out, first);
        JsonConvert<Value>::AppendText(record.*member.field, out, member.name);
      }
    }
  }

  template <bool Properties, class Owner, class Value, class Setter>
  static void AppendMember(const JsonPropertyMember<Owner, Value, Setter>& member, const T& record,
                           std::string& out, bool& first) {
    if constexpr (Properties) {
      using Plain = std::remove_cvref_t<Value>;
      if (member.flags != JsonFlags::Skip) {
        AppendName(member.name, out, first);
        JsonConvert<Plain>::AppendText((record.*member.getter)(), out, member.name);
      }
    }
  }

  static void AppendName(std::string_view name, std::string& out, bool& first) {
    if (!first) out += ',';
    first = false;
    jsontext::AppendString(name, out);
    out += ':';
  }

  template <bool Properties, class Owner, class Value>
  static void WriteMember(const JsonFieldMember<Owner, Value>& member, const T& record, JsonData& object) {
    if constexpr (!Properties) {
      // Set and not AddMember, because two table entries may carry the same name.
      if (member.flags != JsonFlags::Skip) object.Set(member.name, JsonConvert<Value>::Write(record.*member.field));
    }
  }

  template <bool Properties, class Owner, class Value, class Setter>
  static void WriteMember(const JsonPropertyMember<Owner, Value, Setter>& member, const T& record, JsonData& object) {
    if constexpr (Properties) {
      using Plain = std::remove_cvref_t<Value>;
      // The getter may return a const reference, so the converter is chosen by the plain type
      // behind it.
      if (member.flags != JsonFlags::Skip) object.Set(member.name, JsonConvert<Plain>::Write((record.*member.getter)()));
    }
  }

  // Text this mapper wrote lists the members in table order, so the search starts after the
  // member found last.
  template <class Node>
  static const Node* FindMember(const Node& in, std::string_view name, std::size_t& cursor) {
    std::size_t count = in.Count();
    for (std::size_t n = 0; n < count; ++n) {
      // Wraps around: with 4 members and the cursor at 2, the order is 2, 3, 0, 1. In an empty
      // object the loop body does not run, so there is no division by zero. A name that is not
      // found costs a full round and leaves the cursor where it was.
      std::size_t i = (cursor + n) % count;
      if (SameKey(in.KeyAt(i), name)) {
        cursor = i + 1;
        // Hands out an address, so a node type's At must return a reference to something that
        // outlives this call.
        return &in.At(i);
      }
    }
    return nullptr;
  }

  template <class Owner, class Value, class Node>
  static bool ReadMember(const JsonFieldMember<Owner, Value>& member, const Node& in, std::size_t& cursor,
                         T& record, JsonMapError& error) {
    if (member.flags == JsonFlags::Skip) return true;
    const Node* value = FindMember(in, member.name, cursor);
    if (!value) return true;
    // Reads straight into the field, so a failure inside a nested value can leave the field partly
    // changed.
    if (JsonConvert<Value>::Read(*value, record.*member.field, error)) return true;
    error.Enter(member.name);
    return false;
  }

  template <class Owner, class Value, class Setter, class Node>
  static bool ReadMember(const JsonPropertyMember<Owner, Value, Setter>& member, const Node& in,
                         std::size_t& cursor, T& record, JsonMapError& error) {
    if constexpr (std::is_null_pointer_v<Setter>) {
      return true;  // read-only: the member is read and discarded
    } else {
      if (member.flags == JsonFlags::Skip) return true;
      const Node* value = FindMember(in, member.name, cursor);
      if (!value) return true;
      // Held in a plain local, since Value may be a reference or const. The setter runs after a
      // successful read, so the record does not see a half-read value.
      std::remove_cvref_t<Value> read{};
      if (!JsonConvert<std::remove_cvref_t<Value>>::Read(*value, read, error)) {
        error.Enter(member.name);
        return false;
      }
      (record.*member.setter)(std::move(read));
      return true;
    }
  }
};

}  // namespace engine
