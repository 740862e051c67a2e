#pragma once
// One row of sheet Table/Achievement: the counter it watches, its threshold and what it shows.
#include <cstdint>
#include <string>

namespace vh {

struct AchievementTemplate {
  std::int32_t TemplateId = 0;
  std::string Trigger;
  std::string CheckName;
  std::int32_t CheckCount = 0;
  std::int32_t AwardPoint = 0;
  std::string Icon;
  std::int32_t TitleId = 0;
  std::int32_t DescId = 0;
};

}  // namespace vh
