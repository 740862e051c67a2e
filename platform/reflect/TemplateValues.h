#pragma once
// The field values of a template read by the SIMD reader, as the library's tree the field
// readers take. Equal values are held once: templates repeat their colours, sizes, flags, texts
// and paths from object to object, and every held text or array is a heap block of its own.
#include <cstddef>
#include <deque>
#include <vector>

#include <simdjson.h>

#include <nlohmann/json.hpp>

namespace engine {

class TemplateValues {
 public:
  using Json = nlohmann::ordered_json;

  // The value as the library's tree, equal to what BuildLibraryTree makes of it. It stays put
  // while later values are added.
  const Json& Hold(simdjson::dom::element value);
  // Frees the lookup of held values once nothing more is added.
  void Seal();

 private:
  struct Slot {
    std::size_t hash = 0;
    const Json* value = nullptr;
  };
  void Grow();

  std::deque<Json> mValues;
  // Open addressing with linear probing, at most half full.
  std::vector<Slot> mSlots;
};

}  // namespace engine
