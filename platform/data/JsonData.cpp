#include "platform/data/JsonData.h"

#include <nlohmann/json.hpp>

#include "platform/log/Debug.h"

namespace engine {

namespace {

const std::string kEmptyText;

}  // namespace

// Builds a tree straight from the parser's events, without an intermediate document.
class JsonDataBuilder final : public nlohmann::json_sax<nlohmann::ordered_json> {
 public:
  JsonData root;
  std::string error;

  bool null() override { return Place(JsonData()) != nullptr; }
  bool boolean(bool value) override { return Place(JsonData(value)) != nullptr; }
  bool number_integer(number_integer_t value) override { return Place(JsonData(value)) != nullptr; }
  bool number_unsigned(number_unsigned_t value) override {
    // Beyond the signed 64-bit range an integer can only be kept approximately.
    if (value > static_cast<number_unsigned_t>(INT64_MAX)) return Place(JsonData(static_cast<double>(value))) != nullptr;
    return Place(JsonData(static_cast<std::int64_t>(value))) != nullptr;
  }
  bool number_float(number_float_t value, const string_t&) override { return Place(JsonData(value)) != nullptr; }
  bool string(string_t& value) override { return Place(JsonData(std::move(value))) != nullptr; }
  bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
  bool start_object(std::size_t) override { return Open(JsonData::NewObject()); }
  bool key(string_t& value) override {
    mKey = std::move(value);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(JsonData::NewArray()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& exception) override {
    return Fail(exception.what());
  }

 private:
  JsonData* Place(JsonData value) {
    if (mOpen.empty()) {
      root = std::move(value);
      return &root;
    }
    JsonData& container = *mOpen.back();
    if (auto* array = std::get_if<JsonData::Array>(&container.mValue)) {
      array->push_back(std::make_unique<JsonData>(std::move(value)));
      array->back()->mParent = &container;
      return array->back().get();
    }
    // A repeated key replaces the earlier value in place.
    auto& object = std::get<JsonData::Object>(container.mValue);
    for (JsonData::Member& member : object) {
      if (member.key == mKey) {
        *member.value = std::move(value);
        return member.value.get();
      }
    }
    object.push_back({std::move(mKey), std::make_unique<JsonData>(std::move(value))});
    object.back().value->mParent = &container;
    return object.back().value.get();
  }

  bool Open(JsonData container) {
    if (mOpen.size() >= static_cast<std::size_t>(JsonData::kMaxDepth)) return Fail("JSON nesting too deep");
    JsonData* placed = Place(std::move(container));
    mOpen.push_back(placed);
    return true;
  }

  bool Close() {
    mOpen.pop_back();
    return true;
  }

  bool Fail(std::string message) {
    error = std::move(message);
    return false;
  }

  std::vector<JsonData*> mOpen;
  std::string mKey;
};

class JsonDataWriter {
 public:
  static nlohmann::ordered_json ToDocument(const JsonData& data) {
    return std::visit(
        [](const auto& value) -> nlohmann::ordered_json {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            return nullptr;
          } else if constexpr (std::is_same_v<T, JsonData::Object>) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            auto& members = object.get_ref<nlohmann::ordered_json::object_t&>();
            // Keys are unique already; appending skips the ordered map's linear search.
            for (const JsonData::Member& member : value) members.emplace_back(member.key, ToDocument(*member.value));
            return object;
          } else if constexpr (std::is_same_v<T, JsonData::Array>) {
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (const auto& element : value) array.push_back(ToDocument(*element));
            return array;
          } else {
            return value;
          }
        },
        data.mValue);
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

JsonData::JsonData(const JsonData& other) : mHeldText(other.mHeldText) {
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
  return {std::move(builder.root), {}};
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
    mHeldText = JsonDataWriter::ToDocument(*this).dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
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
