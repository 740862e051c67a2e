#include "platform/data/JsonFastReader.h"

#include <simdjson.h>

#include <nlohmann/json.hpp>

#include "platform/data/JsonNesting.h"
#include "platform/data/RepeatedKeys.h"
#include "platform/data/SimdParser.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Nesting is capped by the parser, so the recursion is bounded.
void Build(simdjson::dom::element element, Json& out) {
  using Type = simdjson::dom::element_type;
  switch (element.type()) {
    case Type::OBJECT: {
      out = Json::object();
      auto& object = out.get_ref<Json::object_t&>();
      simdjson::dom::object members = element.get_object().value_unsafe();
      object.reserve(members.size());
      for (simdjson::dom::key_value_pair member : members) {
        object.emplace_back(std::string(member.key), Json());
        Build(member.value, object.back().second);
      }
      // The library keeps one member per key: a repeated key replaces the earlier value in place.
      if (HasRepeatedKey(object, [](const auto& member) { return std::string_view(member.first); })) {
        Json merged = Json::object();
        for (auto& member : object) merged[member.first] = std::move(member.second);
        out = std::move(merged);
      }
      break;
    }
    case Type::ARRAY: {
      out = Json::array();
      auto& array = out.get_ref<Json::array_t&>();
      simdjson::dom::array elements = element.get_array().value_unsafe();
      array.reserve(elements.size());
      for (simdjson::dom::element value : elements) {
        array.emplace_back();
        Build(value, array.back());
      }
      break;
    }
    case Type::STRING: out = std::string(element.get_string().value_unsafe()); break;
    // The library reads every integer that is not negative as unsigned.
    case Type::INT64: {
      const std::int64_t value = element.get_int64().value_unsafe();
      if (value >= 0) out = static_cast<std::uint64_t>(value);
      else out = value;
      break;
    }
    case Type::UINT64: out = element.get_uint64().value_unsafe(); break;
    case Type::DOUBLE: out = element.get_double().value_unsafe(); break;
    case Type::BOOL: out = element.get_bool().value_unsafe(); break;
    case Type::NULL_VALUE: out = nullptr; break;
  }
}

}  // namespace

void BuildLibraryTree(simdjson::dom::element element, nlohmann::ordered_json& out) { Build(element, out); }

bool JsonFastReader::ParseBySimdReader(std::string_view text, nlohmann::ordered_json& out) {
  SimdParser parser;
  simdjson::dom::element root;
  if (!parser.Parse(text, root)) return false;
  Build(root, out);
  return true;
}

nlohmann::ordered_json JsonFastReader::Parse(std::string_view text, bool* tooDeep) {
  if (tooDeep) *tooDeep = false;
  Json out;
  if (ParseBySimdReader(text, out)) return out;
  // The parser stops at the first error, so the depth is counted here before the library,
  // whose trees are walked and copied recursively, reads what the parser refused.
  if (!JsonNestingWithin(text)) {
    if (tooDeep) *tooDeep = true;
    return Json::value_t::discarded;
  }
  return Json::parse(text, nullptr, false);
}

}  // namespace engine
