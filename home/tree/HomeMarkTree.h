#pragma once
// The view over the tree's record: the last watering (uintVal1: 0 not planted, 1 planted and
// never watered) and the number of waterings (uintVal2).
#include <cstdint>

namespace vh {

class HomeMarkData;

class HomeMarkTree {
 public:
  static constexpr std::uint32_t kWateringsPerStage = 7;

  explicit HomeMarkTree(HomeMarkData* data = nullptr) : mData(data) {}

  std::uint32_t LastWasteringTime() const;
  std::uint32_t TotalWasteringTimes() const;
  // Both log "MarkData is null." and change nothing without a record.
  void SetLastWasteringTime(std::uint32_t time);
  void SetTotalWasteringTimes(std::uint32_t times);
  std::uint32_t Stage() const { return TotalWasteringTimes() / kWateringsPerStage; }
  // Not watered since the local day began.
  bool NeedsWater() const;
  bool HasRecord() const { return mData != nullptr; }

 private:
  HomeMarkData* mData;
};

}  // namespace vh
