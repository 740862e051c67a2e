#pragma once
// Saved record of one unlocked home block: its marks by name.
#include <map>
#include <string>
#include <tuple>

#include "core/record/DirtyData.h"
#include "platform/data/JsonMembers.h"
#include "player/data/HomeMarkData.h"

namespace vh {

class HomeBlockData : public DirtyData {
 public:
  std::map<std::string, HomeMarkData> markMap;

  // The mark's record, or null when it has none.
  HomeMarkData* GetMarkData(const std::string& markName);
  // A new record linked under this block, or null when the name already has one.
  HomeMarkData* NewMarkData(const std::string& markName);

  // Drops the mark's record; nothing when it has none.
  void RemoveMarkData(const std::string& markName);

  // Links this block, then every mark under it.
  void InitialDirtyData(DirtyData* parent) override;

  static constexpr auto JsonMembers() { return std::tuple{engine::JsonField("markMap", &HomeBlockData::markMap)}; }
};

}  // namespace vh
