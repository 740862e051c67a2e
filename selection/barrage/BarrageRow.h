#pragma once
// One row of sheet Table/Barrage: a comment shown on a trigger when its counter has a value.
#include <cstdint>
#include <string>

namespace vh {

struct BarrageRow {
  // A CheckCount that accepts any value of the counter.
  static constexpr std::int32_t kAnyCount = -1;

  std::int32_t TemplateId = 0;
  float MaxSpeed = 0.0f;
  float MinSpeed = 0.0f;
  std::int32_t TextId = 0;
  std::string Color;
  std::string Trigger;
  std::string CheckName;
  std::int32_t CheckCount = 0;
};

}  // namespace vh
