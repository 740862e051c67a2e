#pragma once
// The key under which a day's once-a-day checks are stored. The key used to be year, month and
// day without leading zeros, so 11 January and 1 November both gave "2021111"; the key is now
// zero padded ("20210111", "20211101"). A stored key of the old form still names today when it
// equals today's old form, so a day's check is not repeated across the change.
#include <string>
#include <string_view>

#include "core/time/DateTime.h"

namespace vh {

class DayKey {
 public:
  // "yyyyMMdd" of the moment's own calendar day.
  static std::string Of(const DateTime& date);
  // The old form: year, month and day as decimal numbers without leading zeros.
  static std::string OldFormOf(const DateTime& date);
  // The key of the local date now.
  static std::string Today();
  // The stored key names today: today's key, or today's old form.
  static bool IsToday(std::string_view stored);
};

}  // namespace vh
