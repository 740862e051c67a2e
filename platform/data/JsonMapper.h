#pragma once
// Maps values to JSON text and back through JsonConvert: records, maps, sequences and plain
// values. Output is compact, with no spaces.
#include <string>
#include <string_view>

#include "platform/data/JsonConvert.h"
#include "platform/data/JsonView.h"

namespace engine {

class JsonMapper {
 public:
  template <class T>
  static JsonData ToJsonData(const T& value) {
    return JsonConvert<T>::Write(value);
  }

  template <class T>
  static std::string ToJson(const T& value) {
    std::string text;
    JsonConvert<T>::AppendText(value, text, {});
    return text;
  }

  // A new T made by its default constructor, then filled from the tree (or a view).
  template <class T, class Node = JsonData>
  [[nodiscard]] static JsonResult<T> FromJsonData(const Node& data) {
    T value{};
    JsonMapError error;
    if (!JsonConvert<T>::Read(data, value, error)) return {std::nullopt, error.Text()};
    return {std::move(value), {}};
  }

  // Read through a view of the text, without building the tree; what the view's reader
  // refuses is read through the tree, as it always was.
  template <class T>
  [[nodiscard]] static JsonResult<T> ToObject(std::string_view json) {
    JsonViewDocument document;
    if (document.Parse(json)) return FromJsonData<T>(document.Root());
    JsonResult<JsonData> parsed = JsonData::Parse(json);
    if (!parsed.Ok()) return {std::nullopt, parsed.error};
    return FromJsonData<T>(*parsed.value);
  }
};

}  // namespace engine
