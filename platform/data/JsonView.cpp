#include "platform/data/JsonView.h"

#include <simdjson.h>

#include <span>

#include "platform/data/RepeatedKeys.h"
#include "platform/data/SimdParser.h"

namespace engine {

// Fills the values in document order, each container's members in one block after it. The
// array is sized first, so the blocks never move while they are filled.
class JsonViewBuilder {
 public:
  explicit JsonViewBuilder(std::vector<JsonView>& values) : mValues(values) {}

  static std::size_t CountValues(simdjson::dom::element element) {
    std::size_t count = 1;
    if (element.type() == simdjson::dom::element_type::OBJECT) {
      simdjson::dom::object members = element.get_object().value_unsafe();
      for (simdjson::dom::key_value_pair member : members) count += CountValues(member.value);
    } else if (element.type() == simdjson::dom::element_type::ARRAY) {
      simdjson::dom::array elements = element.get_array().value_unsafe();
      for (simdjson::dom::element value : elements) count += CountValues(value);
    }
    return count;
  }

  // previous is the sibling read just before, if any.
  void Fill(simdjson::dom::element element, JsonView& out, const JsonView* previous) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
      case Type::OBJECT: {
        simdjson::dom::object members = element.get_object().value_unsafe();
        JsonView* block = Block(members.size());
        std::uint32_t count = 0;
        for (simdjson::dom::key_value_pair member : members) {
          block[count].mKey = member.key;
          Fill(member.value, block[count], count ? &block[count - 1] : nullptr);
          ++count;
        }
        Container(out, JsonType::Object, block, count);
        if (!HasTheKeysOf(previous, out) && HasRepeatedKey(out)) MergeRepeatedKeys(out, block);
        break;
      }
      case Type::ARRAY: {
        simdjson::dom::array elements = element.get_array().value_unsafe();
        JsonView* block = Block(elements.size());
        std::uint32_t count = 0;
        for (simdjson::dom::element value : elements) {
          Fill(value, block[count], count ? &block[count - 1] : nullptr);
          ++count;
        }
        Container(out, JsonType::Array, block, count);
        break;
      }
      case Type::STRING:
        out.mType = JsonType::String;
        out.mText = element.get_string().value_unsafe();
        break;
      case Type::INT64:
        out.mType = JsonType::Integer;
        out.mScalar.integer = element.get_int64().value_unsafe();
        break;
      // Only integers past the signed range read as unsigned; the tree keeps them approximately.
      case Type::UINT64:
        out.mType = JsonType::Double;
        out.mScalar.number = static_cast<double>(element.get_uint64().value_unsafe());
        break;
      case Type::DOUBLE:
        out.mType = JsonType::Double;
        out.mScalar.number = element.get_double().value_unsafe();
        break;
      case Type::BOOL:
        out.mType = JsonType::Boolean;
        out.mScalar.boolean = element.get_bool().value_unsafe();
        break;
      case Type::NULL_VALUE: out.mType = JsonType::None; break;
    }
  }

 private:
  JsonView* Block(std::size_t count) {
    const std::size_t start = mValues.size();
    mValues.resize(start + count);
    return mValues.data() + start;
  }

  static void Container(JsonView& out, JsonType type, const JsonView* block, std::uint32_t count) {
    out.mType = type;
    out.mScalar.children = block;
    out.mCount = count;
  }

  static bool HasRepeatedKey(const JsonView& object) {
    return engine::HasRepeatedKey(std::span<const JsonView>(object.mScalar.children, object.mCount),
                                  [](const JsonView& member) { return member.mKey; });
  }

  // An object with the keys of the object read before it, in the same order, has unique keys
  // (that one's were checked): rows of a table mostly repeat the keys of the row before them.
  static bool HasTheKeysOf(const JsonView* previous, const JsonView& object) {
    if (!previous || previous->mType != JsonType::Object || previous->mCount != object.mCount) return false;
    for (std::uint32_t i = 0; i < object.mCount; ++i)
      if (previous->mScalar.children[i].mKey != object.mScalar.children[i].mKey) return false;
    return true;
  }

  // A repeated key's value replaces the earlier one in its place, as setting a member does.
  static void MergeRepeatedKeys(JsonView& object, JsonView* block) {
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < object.mCount; ++i) {
      std::uint32_t earlier = 0;
      while (earlier < kept && block[earlier].mKey != block[i].mKey) ++earlier;
      block[earlier] = block[i];
      if (earlier == kept) ++kept;
    }
    object.mCount = kept;
  }

  std::vector<JsonView>& mValues;
};

JsonData JsonView::ToJsonData() const {
  switch (mType) {
    case JsonType::Object: {
      JsonData object = JsonData::NewObject();
      for (std::size_t i = 0; i < mCount; ++i) object.AddMember(KeyAt(i), At(i).ToJsonData());
      return object;
    }
    case JsonType::Array: {
      JsonData array = JsonData::NewArray();
      for (std::size_t i = 0; i < mCount; ++i) array.Add(At(i).ToJsonData());
      return array;
    }
    case JsonType::String: return JsonData(mText);
    case JsonType::Integer: return JsonData(mScalar.integer);
    case JsonType::Double: return JsonData(mScalar.number);
    case JsonType::Boolean: return JsonData(mScalar.boolean);
    case JsonType::None: break;
  }
  return JsonData();
}

const JsonView* JsonView::Find(std::string_view key) const {
  if (mType != JsonType::Object) return nullptr;
  for (std::size_t i = 0; i < mCount; ++i)
    if (SameKey(KeyAt(i), key)) return &At(i);
  return nullptr;
}

std::string JsonView::ToJson(bool force) const { return ToJsonData().ToJson(force); }

JsonViewDocument::JsonViewDocument() = default;
JsonViewDocument::~JsonViewDocument() = default;

bool JsonViewDocument::Parse(std::string_view text) {
  mValues.clear();
  mParser.reset();
  // The reader is lent to this document: its buffers hold the texts the values point into.
  mParser = std::make_unique<SimdParser>(JsonData::kMaxDepth);
  simdjson::dom::element root;
  if (!mParser->Parse(text, root)) return false;
  mValues.reserve(JsonViewBuilder::CountValues(root));
  mValues.emplace_back();
  JsonViewBuilder(mValues).Fill(root, mValues.front(), nullptr);
  return true;
}

}  // namespace engine
