/*
 * Reads one value of a JSON row by key. The reference overloads for integers and texts pass the
 * row's address to the pointer ones, so their null and type checks stand in one place.
 */
#include "selection/widgets/RowFields.h"

#include "platform/data/JsonData.h"

namespace vh {

std::int32_t IntOf(const engine::JsonData* row, std::string_view key) {
  const engine::JsonData* value = row ? row->Find(key) : nullptr;
  return value && value->IsInteger() ? value->GetInt() : 0;
}

std::int32_t IntOf(const engine::JsonData& row, std::string_view key) { return IntOf(&row, key); }

float FloatOf(const engine::JsonData& row, std::string_view key) {
  const engine::JsonData* value = row.Find(key);
  if (!value) return 0.0f;
  // A number written as 3 may be held as an integer, which is tried next and gives 3.0.
  if (value->IsDouble()) return static_cast<float>(value->GetDouble());
  return value->IsInteger() ? static_cast<float>(value->GetLong()) : 0.0f;
}

std::string StringOf(const engine::JsonData* row, std::string_view key) {
  const engine::JsonData* value = row ? row->Find(key) : nullptr;
  return value && value->IsString() ? value->GetString() : std::string();
}

std::string StringOf(const engine::JsonData& row, std::string_view key) { return StringOf(&row, key); }

}  // namespace vh
