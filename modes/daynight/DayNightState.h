#pragma once
// The start state of a day-and-night scene; Random is day for a draw of 0.5 or more.
namespace vh {

enum class DayNightState { Day = 0, Night = 1, Random = 2 };

}  // namespace vh
