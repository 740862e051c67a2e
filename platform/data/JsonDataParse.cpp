#include "platform/data/JsonData.h"

#include <simdjson.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/data/RepeatedKeys.h"
#include "platform/data/SimdParser.h"

namespace engine {

// Repeated keys in an object, resolved as the reader has always done: a repeated key replaces
// the earlier value in place, as setting a member does.
class JsonRepeatedKeys {
 public:
  static bool HasRepeatedKey(const JsonData::Object& object) {
    return engine::HasRepeatedKey(object, [](const JsonData::Member& member) { return std::string_view(member.key); });
  }

  // Whether the object has the keys of an object read before it, in the same order: that one's
  // keys are known to be unique (checked and merged), so these are too. Rows of a table mostly
  // repeat the keys of the row before them.
  static bool HasTheKeysOf(const JsonData* previous, const JsonData::Object& object) {
    const auto* before = previous ? std::get_if<JsonData::Object>(&previous->mValue) : nullptr;
    if (!before || before->size() != object.size()) return false;
    for (std::size_t i = 0; i < object.size(); ++i)
      if ((*before)[i].key != object[i].key) return false;
    return true;
  }

  static void MergeInPlace(JsonData::Object& object) {
    JsonData::Object merged;
    for (JsonData::Member& member : object) {
      auto earlier = std::find_if(merged.begin(), merged.end(),
                                  [&](const JsonData::Member& kept) { return kept.key == member.key; });
      if (earlier == merged.end()) {
        merged.push_back(std::move(member));
      } else {
        earlier->value = std::move(member.value);
      }
    }
    object = std::move(merged);
  }
};

// Builds a tree straight from the parser's events, without an intermediate document.
class JsonDataBuilder final : public nlohmann::json_sax<nlohmann::ordered_json> {
 public:
  std::string error;

  // The parsed tree; null when nothing was parsed.
  JsonData TakeRoot() { return mRoot ? std::move(*mRoot) : JsonData(); }

  bool null() override { return Place(std::monostate()); }
  bool boolean(bool value) override { return Place(value); }
  bool number_integer(number_integer_t value) override { return Place(std::int64_t{value}); }
  bool number_unsigned(number_unsigned_t value) override {
    // Beyond the signed 64-bit range an integer can only be kept approximately.
    if (value > static_cast<number_unsigned_t>(INT64_MAX)) return Place(static_cast<double>(value));
    return Place(static_cast<std::int64_t>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Place(double{value}); }
  bool string(string_t& value) override { return Place(std::move(value)); }
  bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
  bool start_object(std::size_t) override { return Open(JsonData::Object()); }
  bool key(string_t& value) override {
    mKey = std::move(value);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(JsonData::Array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& exception) override {
    return Fail(exception.what());
  }

 private:
  // Makes the node for a value where the parser is: the root, an array element or a member.
  template <class V>
  JsonData* Place(V&& value) {
    std::unique_ptr<JsonData> node = std::make_unique<JsonData>();
    node->mValue = std::forward<V>(value);
    JsonData* placed = node.get();
    if (mOpen.empty()) {
      mRoot = std::move(node);
      return placed;
    }
    JsonData& container = *mOpen.back();
    node->mParent = &container;
    if (auto* array = std::get_if<JsonData::Array>(&container.mValue)) {
      array->push_back(std::move(node));
    } else {
      // Repeated keys are resolved when the object closes.
      std::get<JsonData::Object>(container.mValue).push_back({std::move(mKey), std::move(node)});
    }
    return placed;
  }

  template <class Container>
  bool Open(Container container) {
    if (mOpen.size() >= static_cast<std::size_t>(JsonData::kMaxDepth)) return Fail("JSON nesting too deep");
    mOpen.push_back(Place(std::move(container)));
    return true;
  }

  bool Close() {
    auto* object = std::get_if<JsonData::Object>(&mOpen.back()->mValue);
    if (object && JsonRepeatedKeys::HasRepeatedKey(*object)) JsonRepeatedKeys::MergeInPlace(*object);
    mOpen.pop_back();
    return true;
  }

  bool Fail(std::string message) {
    error = std::move(message);
    return false;
  }

  std::unique_ptr<JsonData> mRoot;
  std::vector<JsonData*> mOpen;
  std::string mKey;
};

// Builds the tree from a document read by the SIMD reader. Its nesting is capped at
// JsonData::kMaxDepth, so the recursion is bounded.
class JsonDataFastBuilder {
 public:
  // previous is the sibling read just before, if any.
  static void Build(simdjson::dom::element element, JsonData& out, const JsonData* previous = nullptr) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
      case Type::OBJECT: {
        simdjson::dom::object members = element.get_object().value_unsafe();
        // Filled in place: the node's value is never moved or reset.
        JsonData::Object& object = out.mValue.emplace<JsonData::Object>();
        object.reserve(members.size());
        for (simdjson::dom::key_value_pair member : members) {
          const JsonData* before = object.empty() ? nullptr : object.back().value.get();
          // The key is written into its place, not made and then moved there.
          JsonData::Member& placed = object.emplace_back();
          placed.key.assign(member.key.data(), member.key.size());
          placed.value = Child(member.value, out, before);
        }
        if (!JsonRepeatedKeys::HasTheKeysOf(previous, object) && JsonRepeatedKeys::HasRepeatedKey(object))
          JsonRepeatedKeys::MergeInPlace(object);
        break;
      }
      case Type::ARRAY: {
        simdjson::dom::array elements = element.get_array().value_unsafe();
        JsonData::Array& array = out.mValue.emplace<JsonData::Array>();
        array.reserve(elements.size());
        for (simdjson::dom::element value : elements)
          array.push_back(Child(value, out, array.empty() ? nullptr : array.back().get()));
        break;
      }
      case Type::STRING: out.mValue.emplace<std::string>(element.get_string().value_unsafe()); break;
      case Type::INT64: out.mValue = element.get_int64().value_unsafe(); break;
      // Only integers past the signed range read as unsigned; they are kept approximately.
      case Type::UINT64: out.mValue = static_cast<double>(element.get_uint64().value_unsafe()); break;
      case Type::DOUBLE: out.mValue = element.get_double().value_unsafe(); break;
      case Type::BOOL: out.mValue = element.get_bool().value_unsafe(); break;
      case Type::NULL_VALUE: break;
    }
  }

 private:
  static std::unique_ptr<JsonData> Child(simdjson::dom::element element, JsonData& parent, const JsonData* previous) {
    auto node = std::make_unique<JsonData>();
    node->mParent = &parent;
    Build(element, *node, previous);
    return node;
  }
};


// The SIMD reader accepts a subset of what the event reader accepts (it refuses numbers past
// the 64-bit range, a byte-order mark and nesting past the limit); everything it refuses goes
// through the event reader, which gives the result or the error the tree has always given.
JsonResult<JsonData> JsonData::Parse(std::string_view text) {
  if (std::optional<JsonData> fast = ParseBySimdReader(text)) return {std::move(fast), {}};
  return ParseByEventReader(text);
}

std::optional<JsonData> JsonData::ParseBySimdReader(std::string_view text) {
  SimdParser parser(JsonData::kMaxDepth);
  simdjson::dom::element root;
  if (!parser.Parse(text, root)) return std::nullopt;
  JsonData data;
  JsonDataFastBuilder::Build(root, data);
  return data;
}

JsonResult<JsonData> JsonData::ParseByEventReader(std::string_view text) {
  JsonDataBuilder builder;
  if (!nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder)) {
    return {std::nullopt, builder.error.empty() ? std::string("JSON parse error") : builder.error};
  }
  return {builder.TakeRoot(), {}};
}

}  // namespace engine
