#pragma once
// A list of award entries {"Itemid", "Count"} with the multiple that applies to each count and
// the callback that runs once the last popup of its sequence has closed.
#include <cstdint>

#include "platform/data/JsonData.h"
#include "ui/windows/WindowParams.h"

namespace vh {

class AwardPackage {
 public:
  static constexpr const char* kItemIdKey = "Itemid";
  static constexpr const char* kCountKey = "Count";

  Action Finished;
  engine::JsonData JsonData = engine::JsonData::NewArray();
  int Multiple = 1;

  AwardPackage() = default;
  AwardPackage(std::uint32_t itemid, std::int32_t count) { Add(itemid, count); }

  void Add(std::uint32_t itmeid, std::int32_t count);
  // Runs Finished if set; the sequence runs Finished itself and never calls this.
  void Done() const;
};

}  // namespace vh
