#pragma once
// Lookups on sheet Table/Pay: rows are walked in the sheet's key order, a column is compared
// by exact, case-sensitive equality, and the first match wins. Nothing found answers empty,
// none or 0 and logs nothing.
#include <cstdint>
#include <string>

namespace engine {
class JsonData;
}

namespace vh {

inline constexpr const char* kPayTableName = "Table";
inline constexpr const char* kPaySheetName = "Pay";
inline constexpr const char* kPayProductIdColumn = "ProductId";
inline constexpr const char* kPayKey = "GooglePayId";
inline constexpr const char* kPayTypeColumn = "Type";
inline constexpr const char* kPayLogicTypeColumn = "LogicType";

// "Type" of a restorable non-consumable and of a subscription; any other value is consumable.
inline constexpr int kPayTypeNonConsumable = 2;
inline constexpr int kPayTypeSubscription = 3;

class PayTable {
 public:
  // The sheet, or none when the tables hold no such sheet.
  static engine::JsonData* Sheet();
  // The first row whose column equals the value; none when absent.
  static const engine::JsonData* FindRow(const char* column, const std::string& value);

  // Store product id to game product id.
  static std::string GetProductId(const std::string& payId);
  // Game product id to store product id.
  static std::string GetPayId(const std::string& productId);
  static const engine::JsonData* GetProductJsonData(const std::string& productId);
  static const engine::JsonData* GetProduct(const std::string& payId);
  // The row under a shop's pay id (the sheet's own key); none when absent.
  static const engine::JsonData* GetShopRow(const std::string& shopPayId);
  // "Price" as an unsigned decimal number; 0 when no row matches or the price is no number.
  static std::uint32_t GetPrice(const std::string& productId);
  // A row's "Type"; 0 for none.
  static int RowType(const engine::JsonData* row);
  // A text column of a row; empty when absent.
  static std::string Column(const engine::JsonData& row, const char* column);
};

}  // namespace vh
