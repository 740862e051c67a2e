/*
 * Appends one entry per Add, so a repeated item id yields a second entry instead of a larger
 * count.
 */
#include "player/award/AwardPackage.h"

namespace vh {

void AwardPackage::Add(std::uint32_t itmeid, std::int32_t count) {
  engine::JsonData entry = engine::JsonData::NewObject();
  entry.Set(kItemIdKey, itmeid);
  entry.Set(kCountKey, count);
  JsonData.Add(std::move(entry));
}

void AwardPackage::Done() const { Finished(); }

}  // namespace vh
