#pragma once
// Cells of a level-award row: numbers may be written as numbers or as decimal texts.
#include <cstdint>
#include <string>

#include "platform/data/JsonData.h"

namespace vh::levelaward {

inline std::int64_t Number(const engine::JsonData& row, const char* column) {
  const engine::JsonData* cell = row.Find(column);
  if (!cell) return 0;
  if (cell->IsInteger()) return cell->GetLong();
  if (cell->IsString()) {
    try {
      return std::stoll(cell->GetString());
    } catch (const std::exception&) {
      return 0;
    }
  }
  return 0;
}

inline std::string Text(const engine::JsonData& row, const char* column) {
  const engine::JsonData* cell = row.Find(column);
  if (!cell) return {};
  if (cell->IsString()) return cell->GetString();
  if (cell->IsInteger()) return std::to_string(cell->GetLong());
  return {};
}

}  // namespace vh::levelaward
