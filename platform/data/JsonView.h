#pragma once
// A read-only view of a JSON document the SIMD reader accepted: one flat array of values,
// texts pointing into the reader's buffers, no node or copy per value. Records are mapped
// from it (JsonMapper::ToObject) where the editable tree would be built only to be read once.
// It answers what the tree read from the same text answers: a repeated key's last value in
// its first place, integers past the signed 64-bit range as doubles.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/JsonData.h"

namespace engine {

class SimdParser;

class JsonView {
 public:
  JsonType GetJsonType() const { return mType; }
  bool IsNull() const { return mType == JsonType::None; }
  bool IsObject() const { return mType == JsonType::Object; }
  bool IsArray() const { return mType == JsonType::Array; }
  bool IsString() const { return mType == JsonType::String; }
  bool IsInteger() const { return mType == JsonType::Integer; }
  bool IsDouble() const { return mType == JsonType::Double; }
  bool IsBoolean() const { return mType == JsonType::Boolean; }

  // Values of another type read as zero, false or an empty text, as in the tree.
  bool GetBoolean() const { return mType == JsonType::Boolean && mScalar.boolean; }
  std::int64_t GetLong() const { return mType == JsonType::Integer ? mScalar.integer : 0; }
  double GetDouble() const {
    if (mType == JsonType::Double) return mScalar.number;
    return static_cast<double>(GetLong());
  }
  std::string_view GetString() const { return mType == JsonType::String ? mText : std::string_view(); }

  // Members of an object or elements of an array.
  std::size_t Count() const { return mCount; }
  const JsonView& At(std::size_t index) const { return mScalar.children[index]; }
  std::string_view KeyAt(std::size_t index) const { return mScalar.children[index].mKey; }
  // The member under the key, or null (and null for a value that is not an object).
  const JsonView* Find(std::string_view key) const;

  // The editable tree of this value.
  JsonData ToJsonData() const;
  std::string ToJson(bool force) const;

 private:
  friend class JsonViewBuilder;

  std::string_view mText;   // a string's value
  std::string_view mKey;   // the key of the member this value is
  union {
    std::int64_t integer;
    double number;
    bool boolean;
    const JsonView* children;
  } mScalar{};
  std::uint32_t mCount = 0;
  JsonType mType = JsonType::None;
};

// Owns the values of one document and the reader whose buffers their texts point into.
class JsonViewDocument {
 public:
  JsonViewDocument();
  ~JsonViewDocument();
  JsonViewDocument(const JsonViewDocument&) = delete;
  JsonViewDocument& operator=(const JsonViewDocument&) = delete;

  // False when the SIMD reader refuses the text (see JsonData::ParseBySimdReader): the
  // caller then reads it with JsonData::Parse, which gives the result the tree always gave.
  [[nodiscard]] bool Parse(std::string_view text);
  const JsonView& Root() const { return mValues.front(); }

 private:
  std::unique_ptr<SimdParser> mParser;
  std::vector<JsonView> mValues;
};

}  // namespace engine
