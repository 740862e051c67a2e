#include "platform/data/JsonData.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/log/Debug.h"

namespace engine {

namespace {

const std::string kEmptyText;

}  // namespace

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

// Writes compact text straight from the tree; texts that need escapes and real numbers go
// through the library's own writer, so the output is what it would write.
class JsonDataWriter {
 public:
  static void Write(const JsonData& data, std::string& out) {
    std::visit(
        [&out](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            out += "null";
          } else if constexpr (std::is_same_v<T, JsonData::Object>) {
            out += '{';
            for (std::size_t i = 0; i < value.size(); ++i) {
              if (i > 0) out += ',';
              WriteString(value[i].key, out);
              out += ':';
              Write(*value[i].value, out);
            }
            out += '}';
          } else if constexpr (std::is_same_v<T, JsonData::Array>) {
            out += '[';
            for (std::size_t i = 0; i < value.size(); ++i) {
              if (i > 0) out += ',';
              Write(*value[i], out);
            }
            out += ']';
          } else if constexpr (std::is_same_v<T, std::string>) {
            WriteString(value, out);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            char buffer[24];
            out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
          } else if constexpr (std::is_same_v<T, bool>) {
            out += value ? "true" : "false";
          } else {
            out += Library(value);
          }
        },
        data.mValue);
  }

 private:
  // Non-ASCII is written as \u escapes and broken UTF-8 as U+FFFD, never an exception.
  static std::string Library(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
  }

  static void WriteString(const std::string& text, std::string& out) {
    bool plain = std::all_of(text.begin(), text.end(), [](char c) {
      return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
    });
    if (!plain) {
      out += Library(text);
      return;
    }
    out += '"';
    out += text;
    out += '"';
  }
};

JsonData JsonData::NewObject() {
  JsonData data;
  data.mValue = Object();
  return data;
}

JsonData JsonData::NewArray() {
  JsonData data;
  data.mValue = Array();
  return data;
}

JsonData::JsonData(const JsonData& other)
    : mHeldText(other.mHeldText ? std::make_unique<std::string>(*other.mHeldText) : nullptr) {
  std::visit(
      [this](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, Object>) {
          Object copy;
          copy.reserve(value.size());
          for (const Member& member : value) copy.push_back({member.key, std::make_unique<JsonData>(*member.value)});
          mValue = std::move(copy);
        } else if constexpr (std::is_same_v<T, Array>) {
          Array copy;
          copy.reserve(value.size());
          for (const auto& element : value) copy.push_back(std::make_unique<JsonData>(*element));
          mValue = std::move(copy);
        } else {
          mValue = value;
        }
      },
      other.mValue);
  AdoptChildren();
}

JsonData::JsonData(JsonData&& other) noexcept : mValue(std::move(other.mValue)), mHeldText(std::move(other.mHeldText)) {
  AdoptChildren();
  other.mValue = std::monostate();
  other.Changed();
}

JsonData& JsonData::operator=(const JsonData& other) {
  if (this != &other) *this = JsonData(other);
  return *this;
}

JsonData& JsonData::operator=(JsonData&& other) noexcept {
  if (this == &other) return *this;
  // Taken out first: the source may live inside this node's old value.
  Value taken = std::move(other.mValue);
  other.mValue = std::monostate();
  other.Changed();
  SetValue(std::move(taken));
  return *this;
}

JsonData::~JsonData() = default;

JsonResult<JsonData> JsonData::Parse(std::string_view text) {
  JsonDataBuilder builder;
  if (!nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder)) {
    return {std::nullopt, builder.error.empty() ? std::string("JSON parse error") : builder.error};
  }
  return {builder.TakeRoot(), {}};
}

JsonType JsonData::GetJsonType() const {
  switch (mValue.index()) {
    case 1: return JsonType::Object;
    case 2: return JsonType::Array;
    case 3: return JsonType::String;
    case 4: return JsonType::Integer;
    case 5: return JsonType::Double;
    case 6: return JsonType::Boolean;
    default: return JsonType::None;
  }
}

bool JsonData::GetBoolean() const {
  const bool* value = std::get_if<bool>(&mValue);
  return value && *value;
}

std::int64_t JsonData::GetLong() const {
  const std::int64_t* value = std::get_if<std::int64_t>(&mValue);
  return value ? *value : 0;
}

std::int32_t JsonData::GetInt() const { return static_cast<std::int32_t>(GetLong()); }
std::uint32_t JsonData::GetUInt() const { return static_cast<std::uint32_t>(GetLong()); }

double JsonData::GetDouble() const {
  if (const double* value = std::get_if<double>(&mValue)) return *value;
  return static_cast<double>(GetLong());
}

const std::string& JsonData::GetString() const {
  const std::string* value = std::get_if<std::string>(&mValue);
  return value ? *value : kEmptyText;
}

JsonData& JsonData::operator[](std::string_view key) {
  if (JsonData* found = Find(key)) return *found;
  return Set(key, JsonData());
}

const JsonData* JsonData::Find(std::string_view key) const {
  const auto* object = std::get_if<Object>(&mValue);
  if (!object) return nullptr;
  for (const Member& member : *object) {
    if (member.key == key) return member.value.get();
  }
  return nullptr;
}

JsonData* JsonData::Find(std::string_view key) {
  return const_cast<JsonData*>(static_cast<const JsonData&>(*this).Find(key));
}

JsonData& JsonData::Set(std::string_view key, JsonData value) {
  if (JsonData* found = Find(key)) {
    *found = std::move(value);
    return *found;
  }
  Object& object = MakeObject();
  object.push_back({std::string(key), std::make_unique<JsonData>(std::move(value))});
  object.back().value->mParent = this;
  Changed();
  return *object.back().value;
}

bool JsonData::Remove(std::string_view key) {
  auto* object = std::get_if<Object>(&mValue);
  if (!object) return false;
  for (auto it = object->begin(); it != object->end(); ++it) {
    if (it->key == key) {
      object->erase(it);
      Changed();
      return true;
    }
  }
  return false;
}

std::size_t JsonData::Count() const {
  if (const auto* object = std::get_if<Object>(&mValue)) return object->size();
  if (const auto* array = std::get_if<Array>(&mValue)) return array->size();
  return 0;
}

const JsonData& JsonData::At(std::size_t index) const {
  if (const auto* object = std::get_if<Object>(&mValue); object && index < object->size()) {
    return *(*object)[index].value;
  }
  if (const auto* array = std::get_if<Array>(&mValue); array && index < array->size()) return *(*array)[index];
  Debug::LogError("JsonData index out of range: " + std::to_string(index));
  static const JsonData kNull;
  return kNull;
}

JsonData& JsonData::At(std::size_t index) {
  if (index < Count()) return const_cast<JsonData&>(static_cast<const JsonData&>(*this).At(index));
  Debug::LogError("JsonData index out of range: " + std::to_string(index));
  // A detached node: what the caller writes there reaches no tree.
  static thread_local JsonData scratch;
  scratch = JsonData();
  return scratch;
}

const std::string& JsonData::KeyAt(std::size_t index) const {
  const auto* object = std::get_if<Object>(&mValue);
  return object && index < object->size() ? (*object)[index].key : kEmptyText;
}

JsonData& JsonData::Add(JsonData value) {
  Array& array = MakeArray();
  array.push_back(std::make_unique<JsonData>(std::move(value)));
  array.back()->mParent = this;
  Changed();
  return *array.back();
}

void JsonData::Clear() {
  if (auto* object = std::get_if<Object>(&mValue)) {
    object->clear();
    Changed();
  } else if (auto* array = std::get_if<Array>(&mValue)) {
    array->clear();
    Changed();
  }
}

const std::string& JsonData::ToJson(bool force) const {
  if (force || !mHeldText) {
    std::string text;
    JsonDataWriter::Write(*this, text);
    // Refilled in place, so a text handed out before stays readable.
    if (mHeldText) {
      *mHeldText = std::move(text);
    } else {
      mHeldText = std::make_unique<std::string>(std::move(text));
    }
  }
  return *mHeldText;
}

void JsonData::Changed() {
  for (const JsonData* node = this; node; node = node->mParent) node->mHeldText.reset();
}

void JsonData::AdoptChildren() {
  if (auto* object = std::get_if<Object>(&mValue)) {
    for (Member& member : *object) member.value->mParent = this;
  } else if (auto* array = std::get_if<Array>(&mValue)) {
    for (auto& element : *array) element->mParent = this;
  }
}

void JsonData::SetValue(Value value) {
  mValue = std::move(value);
  AdoptChildren();
  Changed();
}

JsonData::Object& JsonData::MakeObject() {
  if (!std::holds_alternative<Object>(mValue)) {
    if (!IsNull()) Debug::LogError("JsonData used as an object is not one; its value is replaced");
    SetValue(Object());
  }
  return std::get<Object>(mValue);
}

JsonData::Array& JsonData::MakeArray() {
  if (!std::holds_alternative<Array>(mValue)) {
    if (!IsNull()) Debug::LogError("JsonData used as an array is not one; its value is replaced");
    SetValue(Array());
  }
  return std::get<Array>(mValue);
}

}  // namespace engine
