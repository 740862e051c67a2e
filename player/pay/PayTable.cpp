/*
 * Answers questions about the pay sheet by walking its rows or, for shop pay ids, by going
 * straight to a row's key. Nothing is cached: each lookup asks TableManager for the sheet again.
 * Returned rows point into the sheet's own data, so callers must not free them or keep them beyond
 * the sheet's life.
 */
#include "player/pay/PayTable.h"

#include <charconv>

#include "core/config/TableManager.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"

namespace vh {

engine::JsonData* PayTable::Sheet() {
  TableManager* tables = TableManager::GetSingleton();
  return tables ? tables->GetSheet(kPayTableName, kPaySheetName) : nullptr;
}

// A row that is not an object, a missing column and a value that is not text all give an empty
// string, so callers cannot tell them apart.
std::string PayTable::Column(const engine::JsonData& row, const char* column) {
  const engine::JsonData* value = row.IsObject() ? row.Find(column) : nullptr;
  return value && value->IsString() ? value->GetString() : std::string();
}

// Cells are compared as text, so a number stored in the column never matches, and malformed rows
// are skipped instead of ending the search.
const engine::JsonData* PayTable::FindRow(const char* column, const std::string& value) {
  const engine::JsonData* sheet = Sheet();
  if (!sheet || !sheet->IsObject()) return nullptr;
  for (std::size_t i = 0; i < sheet->Count(); ++i) {
    const engine::JsonData& row = sheet->At(i);
    const engine::JsonData* cell = row.IsObject() ? row.Find(column) : nullptr;
    if (cell && cell->IsString() && cell->GetString() == value) return &row;
  }
  return nullptr;
}

std::string PayTable::GetProductId(const std::string& payId) {
  const engine::JsonData* row = FindRow(kPayKey, payId);
  return row ? Column(*row, kPayProductIdColumn) : std::string();
}

// The reverse of GetProductId. If several rows share a game product id, the store id of the first
// is returned.
std::string PayTable::GetPayId(const std::string& productId) {
  const engine::JsonData* row = FindRow(kPayProductIdColumn, productId);
  return row ? Column(*row, kPayKey) : std::string();
}

const engine::JsonData* PayTable::GetProductJsonData(const std::string& productId) {
  return FindRow(kPayProductIdColumn, productId);
}

const engine::JsonData* PayTable::GetProduct(const std::string& payId) { return FindRow(kPayKey, payId); }

// Uses the key the row is stored under, not its GooglePayId column, so this id need not equal the
// store product id.
const engine::JsonData* PayTable::GetShopRow(const std::string& shopPayId) {
  const engine::JsonData* sheet = Sheet();
  const engine::JsonData* row = sheet && sheet->IsObject() ? sheet->Find(shopPayId) : nullptr;
  return row && row->IsObject() ? row : nullptr;
}

// The price is stored as text and must be entirely digits: "499" gives 499, while "4.99" stops at
// the point, is logged and gives 0. A matching row with no price text is logged too; an absent row
// is not.
std::uint32_t PayTable::GetPrice(const std::string& productId) {
  const engine::JsonData* row = FindRow(kPayProductIdColumn, productId);
  if (!row) return 0;
  const std::string price = Column(*row, "Price");
  std::uint32_t value = 0;
  auto [end, error] = std::from_chars(price.data(), price.data() + price.size(), value);
  if (error != std::errc() || end != price.data() + price.size()) {
    engine::Debug::LogError("Pay price is not a number: " + productId);
    return 0;
  }
  return value;
}

// Accepts null so that a lookup result can be passed in unchecked. A type stored as text, such as
// "3", also gives 0, which matches neither restorable type.
int PayTable::RowType(const engine::JsonData* row) {
  const engine::JsonData* type = row && row->IsObject() ? row->Find(kPayTypeColumn) : nullptr;
  return type && type->IsInteger() ? type->GetInt() : 0;
}

}  // namespace vh
