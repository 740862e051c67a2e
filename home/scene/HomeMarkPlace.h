#pragma once
// The view over a furniture place's record: the chosen variant (uintVal1) and the repair state
// (uintVal2: 0 not started, 1 collected, otherwise the repair start).
#include <cstdint>

namespace vh {

class HomeMarkData;

inline constexpr const char* kMarkDataNullLog = "MarkData is null.";

class HomeMarkPlace {
 public:
  // The values are the text ids of the state names.
  enum class MarkLockState : int { Lock = 1323, Unlocked = 1324, Custom = 1325, Unlocking = 1326 };

  explicit HomeMarkPlace(HomeMarkData* data = nullptr) : mData(data) {}

  std::uint32_t SelectItemId() const;
  // Logged and ignored without a record.
  void SetSelectItemId(std::uint32_t itemId);
  std::uint32_t UnlockTime() const;
  // The repair starts now.
  void SetUnlockTime();
  // A repair start that counts as finished already, for a repair paid in full.
  void SetUnlockTimeFinished(std::uint32_t repairSeconds);
  void SetUnlockComplete();

  // The state with repairSeconds as the repair time.
  MarkLockState GetMarkState(std::uint32_t repairSeconds) const;
  static MarkLockState GetMarkState(const HomeMarkData* data, std::uint32_t repairSeconds);

 private:
  HomeMarkData* mData;
};

}  // namespace vh
