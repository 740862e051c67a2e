#pragma once
// The editable JSON tree. Objects keep their members in insertion order; every JSON integer is
// held as a signed 64-bit value. The tree holds the text of its last serialisation, and holding
// none is its changed flag: any change anywhere below a node drops the held text of that node
// and of every ancestor, so the root's flag covers nested members too.
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/data/JsonNodePool.h"
#include "platform/data/JsonResult.h"

namespace engine {

enum class JsonType { None, Object, Array, String, Integer, Double, Boolean };

class JsonData {
 public:
  JsonData() = default;
  JsonData(std::nullptr_t) {}
  JsonData(bool value) : mValue(value) {}
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  JsonData(I value) : mValue(static_cast<std::int64_t>(value)) {}
  JsonData(double value) : mValue(value) {}
  JsonData(std::string value) : mValue(std::move(value)) {}
  JsonData(std::string_view value) : mValue(std::string(value)) {}
  JsonData(const char* value) : mValue(std::string(value)) {}
  static JsonData NewObject();
  static JsonData NewArray();

  JsonData(const JsonData& other);
  JsonData(JsonData&& other) noexcept;
  // Assignment replaces the value in place: the node keeps its place in its tree.
  JsonData& operator=(const JsonData& other);
  JsonData& operator=(JsonData&& other) noexcept;
  ~JsonData();

  // Nodes of a tree come from a pool of blocks of their size (see JsonNodePool).
  static void* operator new(std::size_t size) { return JsonNodePool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { JsonNodePool::Free(block, size); }

  // Parses JSON text; nesting deeper than kMaxDepth is refused, as outside input could
  // otherwise exhaust the stack.
  [[nodiscard]] static JsonResult<JsonData> Parse(std::string_view text);
  static constexpr int kMaxDepth = 512;
  // The two readers Parse combines: the SIMD reader (nothing when it refuses the text), and
  // the event reader, which reads whatever the SIMD reader refuses. Tests replay texts through
  // both to check that they agree wherever both accept.
  [[nodiscard]] static std::optional<JsonData> ParseBySimdReader(std::string_view text);
  [[nodiscard]] static JsonResult<JsonData> ParseByEventReader(std::string_view text);

  JsonType GetJsonType() const;
  bool IsNull() const { return GetJsonType() == JsonType::None; }
  bool IsObject() const { return GetJsonType() == JsonType::Object; }
  bool IsArray() const { return GetJsonType() == JsonType::Array; }
  bool IsString() const { return GetJsonType() == JsonType::String; }
  bool IsInteger() const { return GetJsonType() == JsonType::Integer; }
  bool IsDouble() const { return GetJsonType() == JsonType::Double; }
  bool IsBoolean() const { return GetJsonType() == JsonType::Boolean; }

  // Values of another type read as zero, false or an empty text.
  bool GetBoolean() const;
  std::int64_t GetLong() const;
  // The low 32 bits of the held integer.
  std::int32_t GetInt() const;
  std::uint32_t GetUInt() const;
  // Integers read as doubles too.
  double GetDouble() const;
  const std::string& GetString() const;

  // The member under the key; a null node turns into an object and a missing member is added
  // as null.
  JsonData& operator[](std::string_view key);
  // Elements are reached with At; this keeps data[0] from reading as a null key text.
  JsonData& operator[](std::size_t index) = delete;
  const JsonData* Find(std::string_view key) const;
  JsonData* Find(std::string_view key);
  bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
  // Sets the member, replacing an existing one in place.
  JsonData& Set(std::string_view key, JsonData value);
  // Appends a member without looking for one of the same key: for writers whose keys are
  // unique already (map keys, record members), where Set would search every member.
  JsonData& AddMember(std::string_view key, JsonData value);
  bool Remove(std::string_view key);

  // Members of an object or elements of an array.
  std::size_t Count() const;
  JsonData& At(std::size_t index);
  const JsonData& At(std::size_t index) const;
  // The key of the object's member at the index.
  const std::string& KeyAt(std::size_t index) const;
  // Appends to an array; a null node turns into an array.
  JsonData& Add(JsonData value);
  // Empties an object or array.
  void Clear();

  // Compact JSON text. Unforced, it is the held text, made and held when there is none;
  // forced, it is always made afresh and held.
  const std::string& ToJson(bool force = false) const;
  // Appends compact text to out without holding it: for a tree that is written once.
  void AppendJson(std::string& out) const;
  bool IsDirty() const { return mHeldText == nullptr; }
  void ClearHeldText() { Changed(); }

 private:
  struct Member {
    std::string key;
    std::unique_ptr<JsonData> value;
  };
  using Array = std::vector<std::unique_ptr<JsonData>>;
  using Object = std::vector<Member>;
  using Value = std::variant<std::monostate, Object, Array, std::string, std::int64_t, double, bool>;

  // Drops the held text here and in every ancestor.
  void Changed();
  void AdoptChildren();
  void SetValue(Value value);
  Object& MakeObject();
  Array& MakeArray();

  friend class JsonDataBuilder;
  friend class JsonDataFastBuilder;
  friend class JsonRepeatedKeys;
  friend class JsonDataWriter;

  JsonData* mParent = nullptr;
  Value mValue;
  mutable std::unique_ptr<std::string> mHeldText;  // a pointer keeps the node small
};

}  // namespace engine
