#pragma once
// The saved found state of one key actor inside its scene record.
#include <cstdint>
#include <tuple>

#include "core/record/DirtyData.h"
#include "platform/data/JsonMembers.h"

namespace vh {

class KeyData final : public DirtyData {
 public:
  bool beFound = false;
  // The play code never sets these two; they are kept as loaded.
  std::uint32_t foundTime = 0;
  bool hint = false;

  void SetBeFound(bool found);
  void SetFoundTime(std::uint32_t time);
  void SetHint();

  static constexpr auto JsonMembers() {
    return std::tuple{engine::JsonField("beFound", &KeyData::beFound), engine::JsonField("foundTime", &KeyData::foundTime),
                      engine::JsonField("hint", &KeyData::hint)};
  }
};

}  // namespace vh
