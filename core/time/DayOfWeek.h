#pragma once

namespace vh {

// The platform's day of week: Sunday 0 to Saturday 6.
enum class DayOfWeek : int { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

}  // namespace vh
