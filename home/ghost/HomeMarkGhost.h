#pragma once
// The view over a home ghost's record: the start of the running production period (uintVal1),
// 0 while the ghost waits for its first collect.
#include <cstdint>

namespace vh {

class HomeMarkData;

class HomeMarkGhost {
 public:
  explicit HomeMarkGhost(HomeMarkData* data = nullptr) : mData(data) {}

  std::uint32_t LastProductTime() const;
  // Logs "MarkData is null." and changes nothing without a record.
  void SetLastProductTime(std::uint32_t time);
  bool HasRecord() const { return mData != nullptr; }

 private:
  HomeMarkData* mData;
};

}  // namespace vh
