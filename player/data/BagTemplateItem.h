#pragma once
// One row of the item sheet.
#include <cstdint>
#include <string>

namespace engine {
class JsonData;
}

namespace vh {

class BagTemplateItem {
 public:
  static constexpr std::uint32_t Item_Android_Support = 1;
  static constexpr std::uint32_t Item_iOS_Support = 2;

  std::uint32_t ItemId = 0;
  std::int32_t ItemTextId = 0;
  std::string ResName;
  std::string GroupName;
  std::int32_t Type = 0;
  std::int32_t SubType = 0;
  std::int32_t Value = 0;
  std::uint32_t ValueType = 0;
  std::int32_t Pile = 0;
  std::int32_t Unique = 0;
  std::int32_t UniqueData = 0;
  std::string Data;
  std::int32_t DescriptionTextId = 0;
  std::uint32_t Platform = 0;
  std::uint32_t RequireLevel = 0;

  // Columns of the same names; a missing or mistyped column reads as zero or empty.
  static BagTemplateItem FromRow(const engine::JsonData& row);
  bool SupportPlatform() const { return true; }
};

}  // namespace vh
