/*
 * Builds, reads and edits a tree whose nodes own their children through heap pointers, while each
 * child points back to its container. Edits funnel into SetValue or change the child vector
 * directly, and then call Changed, which walks the parent links upward and drops the serialised
 * text held on the way. Those links must therefore be right before a later edit, so code that
 * installs children sets their mParent first. Reads of the wrong type or of a missing place yield
 * an empty value instead of failing.
 */
#include "platform/data/JsonData.h"

#include "platform/log/Debug.h"

namespace engine {

namespace {

// GetString and KeyAt return references, so their fallback needs an object that outlives the call.
const std::string kEmptyText;

}  // namespace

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

// Deep copy: each child is cloned recursively through this constructor. The held text comes along
// because it still describes an equal value, but mParent stays null, so the copy starts as a root
// of its own.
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
  // The child nodes stay at their heap addresses; only their back pointers still name the source
  // and need redirecting.
  AdoptChildren();
  other.mValue = std::monostate();
  // The source may sit in another tree and has just become null there, so its ancestors' texts are
  // stale too.
  other.Changed();
}

JsonData& JsonData::operator=(const JsonData& other) {
  // The full copy is made before the old value goes, so a source below this node can be assigned
  // to it.
  if (this != &other) *this = JsonData(other);
  return *this;
}

JsonData& JsonData::operator=(JsonData&& other) noexcept {
  if (this == &other) return *this;
  // Taken out first: the source may live inside this node's old value.
  Value taken = std::move(other.mValue);
  other.mValue = std::monostate();
  // Must come before SetValue, which may destroy the source along with this node's old value.
  other.Changed();
  SetValue(std::move(taken));
  return *this;
}

JsonData::~JsonData() {
  // Children go last first: the node pool hands freed blocks out again last in, first out, so
  // the next tree parsed takes them in address order rather than in a shuffled one.
  if (auto* object = std::get_if<Object>(&mValue)) {
    while (!object->empty()) object->pop_back();
  } else if (auto* array = std::get_if<Array>(&mValue)) {
    while (!array->empty()) array->pop_back();
  }
}

// The numbers are positions in the Value variant, so reordering its alternatives means changing
// these cases. Index 0, the monostate, falls to the default.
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

// Out-of-range values wrap: a held 4294967295 reads as -1 here, and a held -1 reads as 4294967295
// from GetUInt. A held double gives 0, since GetLong does not convert it.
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

// A linear search in member order, so the first of several equal keys wins. The pointer survives
// later additions, because growing the vector moves the owning pointers and not the nodes.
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
  return AddMember(key, std::move(value));
}

JsonData& JsonData::AddMember(std::string_view key, JsonData value) {
  Object& object = MakeObject();
  object.push_back({std::string(key), std::make_unique<JsonData>(std::move(value))});
  object.back().value->mParent = this;
  // MakeObject drops texts only when it replaces the value, so an append to an existing object has
  // to do it here.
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
  // The bounds check comes first so that the const overload's shared static null is never handed
  // out as writable.
  if (index < Count()) return const_cast<JsonData&>(static_cast<const JsonData&>(*this).At(index));
  Debug::LogError("JsonData index out of range: " + std::to_string(index));
  // A detached node: what the caller writes there reaches no tree.
  static thread_local JsonData scratch;
  // Wipes whatever was written after an earlier miss; references from such misses on this thread
  // all name this one node.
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

// The container keeps its type, so an emptied object is still an object; scalars and null are left
// as they are.
void JsonData::Clear() {
  if (auto* object = std::get_if<Object>(&mValue)) {
    object->clear();
    Changed();
  } else if (auto* array = std::get_if<Array>(&mValue)) {
    array->clear();
    Changed();
  }
}

void JsonData::Changed() {
  // The walk cannot stop at a node without text: ToJson fills only the node it is called on, so an
  // ancestor may hold text while this one has none.
  for (const JsonData* node = this; node; node = node->mParent) node->mHeldText.reset();
}

// Only direct children need this, as deeper nodes point to parents that have not moved.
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
    // Null converts silently; any other type is logged, and its old value is lost.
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
