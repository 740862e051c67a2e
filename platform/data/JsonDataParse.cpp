#include "platform/data/JsonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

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

  static bool HasRepeatedKey(const JsonData::Object& object) {
    if (object.size() <= 8) {
      for (std::size_t i = 1; i < object.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
          if (object[i].key == object[j].key) return true;
        }
      }
      return false;
    }
    std::vector<std::string_view> keys;
    keys.reserve(object.size());
    for (const JsonData::Member& member : object) keys.push_back(member.key);
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
  }

  // A repeated key replaces the earlier value in place, as setting a member does.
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

  template <class Container>
  bool Open(Container container) {
    if (mOpen.size() >= static_cast<std::size_t>(JsonData::kMaxDepth)) return Fail("JSON nesting too deep");
    mOpen.push_back(Place(std::move(container)));
    return true;
  }

  bool Close() {
    auto* object = std::get_if<JsonData::Object>(&mOpen.back()->mValue);
    if (object && HasRepeatedKey(*object)) MergeInPlace(*object);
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

JsonResult<JsonData> JsonData::Parse(std::string_view text) {
  JsonDataBuilder builder;
  if (!nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder)) {
    return {std::nullopt, builder.error.empty() ? std::string("JSON parse error") : builder.error};
  }
  return {builder.TakeRoot(), {}};
}

}  // namespace engine
