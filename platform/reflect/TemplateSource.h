#pragma once
// The two documents a template is loaded from, behind one face for the loader: the library's
// tree (Template::FromJson, and texts the SIMD reader refuses) and the SIMD reader's flat
// document (Template::Parse), of which only the field values become library values. Both read
// as the library's tree would: a repeated key holds its last value, in its first key's place.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <simdjson.h>

#include <nlohmann/json.hpp>

#include "platform/data/RepeatedKeys.h"
#include "platform/reflect/TemplateValues.h"

namespace engine {

class TreeSource {
 public:
  using Json = nlohmann::ordered_json;
  explicit TreeSource(const Json& value) : mValue(&value) {}

  bool IsObject() const { return mValue->is_object(); }
  bool IsArray() const { return mValue->is_array(); }
  bool IsString() const { return mValue->is_string(); }
  bool IsBool() const { return mValue->is_boolean(); }
  bool IsNumber() const { return mValue->is_number(); }
  std::string_view Text() const { return mValue->get_ref<const std::string&>(); }
  bool Bool() const { return mValue->get<bool>(); }
  float Float() const { return mValue->get<float>(); }
  std::size_t Size() const { return mValue->size(); }
  std::size_t MemberCount() const { return mValue->size(); }

  std::optional<TreeSource> Find(std::string_view key) const {
    auto it = mValue->find(key);
    if (it == mValue->end()) return std::nullopt;
    return TreeSource(*it);
  }
  template <class F>
  void EachElement(F&& visit) const {
    for (const Json& element : *mValue) visit(TreeSource(element));
  }
  template <class F>
  void EachMember(F&& visit) const {
    for (auto it = mValue->begin(); it != mValue->end(); ++it) visit(std::string_view(it.key()), TreeSource(it.value()));
  }
  // The value as the library's tree, for field readers: the document's own node.
  const Json& Hold(TemplateValues*) const { return *mValue; }

 private:
  const Json* mValue;
};


class SimdSource {
 public:
  using Json = nlohmann::ordered_json;
  using Type = simdjson::dom::element_type;
  explicit SimdSource(simdjson::dom::element value) : mValue(value) {}

  bool IsObject() const { return mValue.type() == Type::OBJECT; }
  bool IsArray() const { return mValue.type() == Type::ARRAY; }
  bool IsString() const { return mValue.type() == Type::STRING; }
  bool IsBool() const { return mValue.type() == Type::BOOL; }
  bool IsNumber() const {
    const Type type = mValue.type();
    return type == Type::INT64 || type == Type::UINT64 || type == Type::DOUBLE;
  }
  std::string_view Text() const { return As<std::string_view>(); }
  bool Bool() const { return As<bool>(); }
  // As the library converts its integer and floating kinds.
  float Float() const {
    switch (mValue.type()) {
      case Type::INT64: return static_cast<float>(As<std::int64_t>());
      case Type::UINT64: return static_cast<float>(As<std::uint64_t>());
      default: return static_cast<float>(As<double>());
    }
  }
  std::size_t Size() const {
    const simdjson::dom::array elements = Array();
    const std::size_t counted = elements.size();
    if (counted < 0xFFFFFF) return counted;
    // The reader's count stops there; longer arrays are counted one by one.
    std::size_t count = 0;
    for (auto it = elements.begin(); it != elements.end(); ++it) ++count;
    return count;
  }

  // Repeated keys counted each time, as the reader counts them: enough to size arrays by.
  std::size_t MemberCount() const { return Object().size(); }

  // The last member of that key, the one the library keeps.
  std::optional<SimdSource> Find(std::string_view key) const {
    std::optional<SimdSource> found;
    for (simdjson::dom::key_value_pair member : Object())
      if (SameKey(member.key, key)) found.emplace(member.value);
    return found;
  }
  template <class F>
  void EachElement(F&& visit) const {
    for (simdjson::dom::element element : Array()) visit(SimdSource(element));
  }
  // Each key once, in its first place, with its last value.
  template <class F>
  void EachMember(F&& visit) const {
    const simdjson::dom::object members = Object();
    if (!RepeatsAKey(members)) {
      for (simdjson::dom::key_value_pair member : members) visit(member.key, SimdSource(member.value));
      return;
    }
    std::vector<std::pair<std::string_view, simdjson::dom::element>> merged;
    std::unordered_map<std::string_view, std::size_t> place;
    for (simdjson::dom::key_value_pair member : members) {
      auto [it, added] = place.try_emplace(member.key, merged.size());
      if (added) merged.emplace_back(member.key, member.value);
      else merged[it->second].second = member.value;
    }
    for (const auto& [key, value] : merged) visit(key, SimdSource(value));
  }
  // The value as the library's tree, for field readers: held in the template's store.
  const Json& Hold(TemplateValues* store) const { return store->Hold(mValue); }

 private:
  // Taken out of the reader's result by value: a reference into the temporary result dangles.
  // The loader asks only for the kind it has checked.
  template <class T>
  T As() const {
    T value{};
    if (mValue.get(value) != simdjson::SUCCESS) return T{};
    return value;
  }
  simdjson::dom::object Object() const { return As<simdjson::dom::object>(); }
  simdjson::dom::array Array() const { return As<simdjson::dom::array>(); }

  static bool RepeatsAKey(simdjson::dom::object members) {
    if (members.size() <= 16) {
      for (auto i = members.begin(); i != members.end(); ++i)
        for (auto j = members.begin(); j != i; ++j)
          if (SameKey(i.key(), j.key())) return true;
      return false;
    }
    std::vector<std::string_view> keys;
    for (simdjson::dom::key_value_pair member : members) keys.push_back(member.key);
    return HasRepeatedKey(keys, [](std::string_view key) { return key; });
  }

  simdjson::dom::element mValue;
};

}  // namespace engine
