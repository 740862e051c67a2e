#pragma once
// A cell of a sheet row: the sheets write numbers as numbers or as decimal texts, and ids as
// texts or as numbers. A missing or unreadable cell reads 0 or an empty text.
#include <charconv>
#include <cstdint>
#include <string>

#include "platform/data/JsonData.h"

namespace vh {

inline std::int64_t SheetNumber(const engine::JsonData& row, const char* column) {
  const engine::JsonData* cell = row.Find(column);
  if (!cell) return 0;
  if (cell->IsInteger()) return cell->GetLong();
  if (!cell->IsString()) return 0;
  const std::string& text = cell->GetString();
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

inline std::string SheetText(const engine::JsonData& row, const char* column) {
  const engine::JsonData* cell = row.Find(column);
  if (!cell) return {};
  if (cell->IsString()) return cell->GetString();
  return cell->IsInteger() ? std::to_string(cell->GetLong()) : std::string();
}

}  // namespace vh
