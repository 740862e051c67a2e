/*
 * Builds an item from one sheet row, reading each column by name through two typed helpers. A
 * column that does not fit falls back to a neutral value, so an incomplete row still yields an
 * item and loading goes on.
 */
#include "player/data/BagTemplateItem.h"

#include "platform/data/JsonData.h"

namespace vh {
namespace {

std::int64_t Integer(const engine::JsonData& row, const char* column) {
  const engine::JsonData* value = row.Find(column);
  // The type is tested before the value is taken, so a number written as text counts as 0 and is
  // not converted.
  return value && value->IsInteger() ? value->GetLong() : 0;
}

std::string Text(const engine::JsonData& row, const char* column) {
  const engine::JsonData* value = row.Find(column);
  return value && value->IsString() ? value->GetString() : std::string();
}

}  // namespace

BagTemplateItem BagTemplateItem::FromRow(const engine::JsonData& row) {
  BagTemplateItem item;
  // The casts keep the low 32 bits, so cells must fit the field: 4294967297 would read as 1.
  item.ItemId = static_cast<std::uint32_t>(Integer(row, "ItemId"));
  item.ItemTextId = static_cast<std::int32_t>(Integer(row, "ItemTextId"));
  item.ResName = Text(row, "ResName");
  item.GroupName = Text(row, "GroupName");
  item.Type = static_cast<std::int32_t>(Integer(row, "Type"));
  item.SubType = static_cast<std::int32_t>(Integer(row, "SubType"));
  item.Value = static_cast<std::int32_t>(Integer(row, "Value"));
  item.ValueType = static_cast<std::uint32_t>(Integer(row, "ValueType"));
  item.Pile = static_cast<std::int32_t>(Integer(row, "Pile"));
  item.Unique = static_cast<std::int32_t>(Integer(row, "Unique"));
  item.UniqueData = static_cast<std::int32_t>(Integer(row, "UniqueData"));
  item.Data = Text(row, "Data");
  item.DescriptionTextId = static_cast<std::int32_t>(Integer(row, "DescriptionTextId"));
  item.Platform = static_cast<std::uint32_t>(Integer(row, "Platform"));
  item.RequireLevel = static_cast<std::uint32_t>(Integer(row, "RequireLevel"));
  return item;
}

}  // namespace vh
