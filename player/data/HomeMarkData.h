#pragma once
// Saved state of one mark of a home block; what the two values mean depends on the mark kind.
#include <cstdint>
#include <tuple>

#include "core/record/DirtyData.h"
#include "platform/data/JsonMembers.h"

namespace vh {

class HomeMarkData : public DirtyData {
 public:
  std::uint32_t uintVal1 = 0;
  std::uint32_t uintVal2 = 0;

  static constexpr auto JsonMembers() {
    return std::tuple{engine::JsonField("uintVal1", &HomeMarkData::uintVal1),
                      engine::JsonField("uintVal2", &HomeMarkData::uintVal2)};
  }
};

}  // namespace vh
